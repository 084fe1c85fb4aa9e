// Crescent visibility criteria: Yallop's q as published (1998), Odeh's V
// (2006) and the program's own judgement, each as values in, verdict out.
#include "reckoning/criteria.h"

#include <cmath>

#include "reckoning/visibility.h"

namespace {

constexpr double kRadPerDeg = 0.017453292519943295;

// The polynomial in the width shared by both criteria; Yallop's curve has
// 11.8371 at W = 0, Odeh's 7.1651.
double widthCurve(double constant, double w) {
    return constant - 6.3226 * w + 0.7319 * w * w - 0.1018 * w * w * w;
}

constexpr double kYallopCurveConstant = 11.8371;
constexpr double kOdehCurveConstant = 7.1651;

struct CriterionInfo {
    Criterion criterion;
    const char* name;
    const char* description;
};

constexpr CriterionInfo kCriteria[] = {
    {Criterion::kHalvenor, "halvenor", "the program's own q and ratings"},
    {Criterion::kYallop, "yallop", "Yallop's q (NAO Technical Note 69, 1998), geocentric arcs, visible when q > -0.014"},
    {Criterion::kOdeh, "odeh", "Odeh's V (Experimental Astronomy 18, 2006), zone A: naked eye"},
    {Criterion::kOdehOptical, "odeh-optical", "Odeh's V (Experimental Astronomy 18, 2006), zones A and B: optical aid"},
};

const CriterionInfo& info(Criterion criterion) {
    for (const CriterionInfo& i : kCriteria) {
        if (i.criterion == criterion) return i;
    }
    return kCriteria[0];
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

}  // namespace

const char* criterionName(Criterion criterion) { return info(criterion).name; }

const char* criterionDescription(Criterion criterion) { return info(criterion).description; }

bool parseCriterion(std::string_view name, Criterion* out) {
    for (const CriterionInfo& i : kCriteria) {
        if (sameIgnoringCase(name, i.name)) {
            *out = i.criterion;
            return true;
        }
    }
    return false;
}

std::string criterionNameList() {
    std::string list;
    for (const CriterionInfo& i : kCriteria) {
        if (!list.empty()) list += ", ";
        list += i.name;
    }
    return list;
}

double crescentWidthArcmin(double semidiameter_arcmin, double arcl_deg) {
    return semidiameter_arcmin * (1.0 - std::cos(arcl_deg * kRadPerDeg));
}

double yallopQ(double arcv_deg, double width_arcmin) {
    return (arcv_deg - widthCurve(kYallopCurveConstant, width_arcmin)) / 10.0;
}

double odehV(double arcv_deg, double width_arcmin) {
    return arcv_deg - widthCurve(kOdehCurveConstant, width_arcmin);
}

char odehZone(double v) {
    if (v >= kOdehNakedEyeLimit) return 'A';
    if (v >= kOdehOpticalLimit) return 'B';
    if (v >= kOdehOpticalOnlyLimit) return 'C';
    return 'D';  // also NaN
}

CriterionVerdict judgeCrescent(Criterion criterion, const CrescentEvening& evening) {
    CriterionVerdict v;
    switch (criterion) {
        case Criterion::kHalvenor:
            v.value = evening.halvenor_q;
            v.rating = evening.halvenor_rating;
            v.margin = v.value - kYallopVisibleLimit;
            v.month_start = v.rating == 'A' || v.rating == 'B';
            break;
        case Criterion::kYallop:
            v.value = yallopQ(evening.yallop_arcv_deg, evening.yallop_width_arcmin);
            v.rating = yallopRating(v.value);
            v.margin = v.value - kYallopVisibleLimit;
            v.month_start = v.rating == 'A' || v.rating == 'B';
            break;
        case Criterion::kOdeh:
        case Criterion::kOdehOptical: {
            v.value = odehV(evening.odeh_arcv_deg, evening.odeh_width_arcmin);
            v.rating = odehZone(v.value);
            const bool optical = criterion == Criterion::kOdehOptical;
            v.margin = v.value - (optical ? kOdehOpticalLimit : kOdehNakedEyeLimit);
            v.month_start = v.rating == 'A' || (optical && v.rating == 'B');
            break;
        }
    }
    return v;
}

double criterionLimit(Criterion criterion) {
    switch (criterion) {
        case Criterion::kOdeh: return kOdehNakedEyeLimit;
        case Criterion::kOdehOptical: return kOdehOpticalLimit;
        case Criterion::kHalvenor:
        case Criterion::kYallop: break;
    }
    return kYallopVisibleLimit;
}

bool isMonthStart(Criterion criterion, const CrescentEvening& evening) {
    return judgeCrescent(criterion, evening).month_start;
}
