#pragma once
// CP22B, the public-service twin of CP22A: the same particulars, without
// the boxes B11 and B13.

#include "Export.Document.h"
#include "Tax.Cessation.h"

namespace CP22B {

class TCP22B_Header : public TaxCessation::TCessation_Header {};

class TCP22B_Detail : public TaxCessation::TCessation_Detail {};

class TCP22B final : public TContribDocument<TCP22B_Header, TCP22B_Detail> {};

// The refusal of a header without the employer's income-tax number.
QString ExportRefusal(const TCP22B_Header& h);

} // namespace CP22B
