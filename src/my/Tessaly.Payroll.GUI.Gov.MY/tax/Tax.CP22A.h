#pragma once
// CP22A, the employer's notification of the employees whose employment
// ended in a month, as the data form hands it to the writer of the tax
// authority's file: the employer's particulars and one detail per employee,
// in the order appended.

#include "Export.Document.h"
#include "Tax.Cessation.h"

namespace CP22A {

class TCP22A_Header : public TaxCessation::TCessation_Header {};

class TCP22A_Detail : public TaxCessation::TCessation_Detail {
public:
    Currency B11;
    Currency B13;
};

class TCP22A final : public TContribDocument<TCP22A_Header, TCP22A_Detail> {};

// The refusal of a header without the employer's income-tax number.
QString ExportRefusal(const TCP22A_Header& h);

} // namespace CP22A
