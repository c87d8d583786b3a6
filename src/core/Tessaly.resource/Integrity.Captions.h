#pragma once
// The company tables' and columns' words in the refusals of the dataset rules
// (DataSnap.Captions.h): every table an integrity document names and every
// required text column of the schema, registered while this library is
// loaded.

#include <vector>

#include "DataSnap.Captions.h"

class TIntegrityCaptions {
public:
    static const std::vector<TTableCaption>& Tables();
    static const std::vector<TFieldCaption>& Fields();
};
