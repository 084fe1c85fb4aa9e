// The layer of a drawing by its id, for the tests of the pictures.
#pragma once

#include <string>

#include "pictures/drawing.h"

// nullptr when the drawing has no layer of that id.
inline const Layer* layerNamed(const Drawing& d, const std::string& id) {
    for (const Layer& l : d.layers) {
        if (l.id == id) return &l;
    }
    return nullptr;
}
