// The legend's sections captured from the console's own reader, from the
// text read once into memory; the list of dates read line by line without
// regular expressions (whose recursion a long line could drive through the
// stack).
#include "pages/web_legend.h"

#include <string_view>

#include "platform/console.h"
#include "platform/legend_file.h"
#include "reports/legend.h"

namespace {

constexpr char kEventSection[] = "09";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Calls fn with each line of text, without its '\n'.
template <typename Fn>
void forEachLine(std::string_view text, Fn fn) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        fn(text.substr(start, end - start));
        start = end + 1;
    }
}

// The identifiers and titles of the sections: lines that begin with '@'.
std::vector<WebHelpSection> sectionHeads(const std::string& text) {
    std::vector<WebHelpSection> heads;
    forEachLine(text, [&heads](std::string_view s) {
        while (!s.empty() && s.back() == '\r') s.remove_suffix(1);
        if (s.size() < 3 || s[0] != '@') return;
        const std::string id(s.substr(1, 2));
        heads.push_back({id, s.size() > 4 ? std::string(s.substr(4)) : id, ""});
    });
    return heads;
}

// One line of the list: "12. 1632 B.C.  I  The Exodus *".
bool eventLine(std::string_view line, WebEventLine* out) {
    size_t i = 0;
    auto skipSpace = [&] {
        const size_t from = i;
        while (i < line.size() && isSpace(line[i])) ++i;
        return i > from;
    };
    auto digits = [&] {
        const size_t from = i;
        while (i < line.size() && isDigit(line[i])) ++i;
        return i - from;
    };
    auto literal = [&](std::string_view word) {
        if (line.substr(i, word.size()) != word) return false;
        i += word.size();
        return true;
    };
    skipSpace();
    const size_t number_at = i;
    const size_t number_digits = digits();
    if (number_digits < 1 || number_digits > 2 || !literal(".") || !skipSpace()) return false;
    const int number = std::stoi(std::string(line.substr(number_at, number_digits)));
    const size_t year_at = i;
    if (literal("next year")) {
    } else if (literal("A.D. ")) {
        if (digits() == 0) return false;
    } else if (digits() == 0 || !literal(" B.C.")) {
        return false;
    }
    const std::string year(line.substr(year_at, i - year_at));
    if (!skipSpace()) return false;
    const size_t month_at = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    if (i == month_at) return false;
    const std::string month(line.substr(month_at, i - month_at));
    if (!skipSpace()) return false;
    std::string_view description = line.substr(i);
    while (!description.empty() && isSpace(description.back())) description.remove_suffix(1);
    if (!description.empty() && description.back() == '*') description.remove_suffix(1);
    *out = WebEventLine{number, year, month, std::string(description)};
    return true;
}

}  // namespace

std::vector<WebEventLine> parseEventLines(const std::string& text) {
    std::vector<WebEventLine> events;
    forEachLine(text, [&events](std::string_view line) {
        WebEventLine e;
        if (eventLine(line, &e)) events.push_back(e);
    });
    return events;
}

WebLegend loadWebLegend() {
    WebLegend legend;
    const LegendText& text = legendText();
    if (text.source == LegendSource::BuiltIn) {
        legend.notes.push_back(text.path + ": " + text.refusal + "; the program's own help is shown");
    }
    consoleCaptureBegin();
    for (WebHelpSection& s : sectionHeads(text.text)) {
        readLegendSection(s.id[0], s.id.size() > 1 ? s.id[1] : '\0');
        s.text = consoleCaptureTake();
        legend.sections.push_back(s);
        if (s.id == kEventSection) legend.events = parseEventLines(s.text);
    }
    consoleCaptureEnd();
    consoleErrorTake();
    legend.found = !legend.sections.empty();
    return legend;
}
