// The catalogues po/<code>.po as the build embeds them (the build writes catalogue_sources.cpp).
#pragma once

#include <cstddef>

struct CatalogueSource {
    const char* code;  // the file's name without ".po": "en"
    const char* text;  // the file's bytes
    size_t size;
};

extern const CatalogueSource kCatalogueSources[];
extern const int kCatalogueSourceCount;
