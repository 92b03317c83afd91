#pragma once

#include "Seed.h"
#include "Voice.h"

#include <vector>

// A family of sounds: what it is called, where it is filed, and how one
// member is built. Members differ by the seed they are built with.
struct Archetype {
    int category;
    std::vector<const char *> adjectives;
    std::vector<const char *> nouns;
    void (*shape)(Voice &voice, Seed &seed);
    bool sequenced = false; // plays its own sequence rather than a plain one
};

const std::vector<Archetype> &archetypes();
