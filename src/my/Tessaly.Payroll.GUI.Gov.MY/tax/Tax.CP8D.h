#pragma once
// CP8D, the employer's yearly return of every employee of the year, as it
// travels from the data form to the writers of the tax authority's files:
// one header and one record per employee row, in the order the data form
// appended them. The amount columns changed with the form, so the record
// comes in three layouts, each with a document of its own: 2015 (returns up
// to 2015), 2016 (2016 to 2021) and 2022 (2022 and later).
//
// Amounts keep the sign of the pay transactions: the deduction columns (C3
// and C4; C_H and C_N to C_U) are negative for positive amounts, and the
// writers turn them. Two records of one person stay two records here; the
// writers of 2022 and later merge them.

#include <QtCore/QString>
#include <cstdint>
#include <memory>
#include <set>

#include "Currency.h"
#include "DateTime.h"
#include "Export.Document.h"

namespace CP8D {

class TCP8D_Header {
public:
    QString CompanyName;
    QString Employer_TaxNo; // as entered in the company profile
    int Year = 0;           // the year of assessment
};
// The refusal of a header without the employer's income-tax number.
QString ExportRefusal(const TCP8D_Header& h);

// The particulars of an employee, shared by the three layouts.
class TCP8D_Detail {
public:
    QString Code;                 // the employee's code: the screens name and open him by it; no file carries it
    int32_t Classification = 0;   // 0 = not entered (2022 layout only)
    TDateTime ContractExpiryDate; // 0 = none (2022 layout only)
    QString Name;
    QString Nationality;
    QString NewIC;
    QString OldIC;
    QString Passport;
    TDateTime ResignDate;         // 0 = none (2022 layout only)
    TDateTime RetirementDate;     // 0 = none (2022 layout only)
    QString TaxNo;
};

class TCP8D_Detail_2015 : public TCP8D_Detail {
public:
    Currency C1;
    Currency C2;
    Currency C3;
    Currency C4;
};

class TCP8D_Detail_2016 : public TCP8D_Detail {
public:
    int32_t C_E = 0;
    Currency C_G, C_H, C_I, C_J, C_K, C_L, C_M, C_N, C_O, C_P, C_Q, C_R, C_S;
};

class TCP8D_Detail_2022 : public TCP8D_Detail {
public:
    int32_t C_E = 0;
    Currency C_G, C_H, C_I, C_J, C_K, C_L, C_M, C_N, C_O, C_P, C_Q, C_R, C_S;
    Currency C_U;
};

// Any CP8D document, as the write dialog hands it to the writer of its year.
class TCP8D {
public:
    virtual ~TCP8D() = default;
    virtual const TCP8D_Header& GetHeader() const = 0;
    virtual int GetDetailCount() const = 0;
    virtual const TCP8D_Detail& GetDetail(int index) const = 0;
    // A document of the same layout and header with every record but those
    // of the indexes, in their order.
    virtual std::unique_ptr<TCP8D> Without(const std::set<int>& indexes) const = 0;
};

// A document of one layout: the header and its records in the order
// appended.
template <class TDetail>
class TCP8DOf : public TCP8D, public TContribDocument<TCP8D_Header, TDetail> {
public:
    const TCP8D_Header& GetHeader() const override { return this->Header(); }
    int GetDetailCount() const override { return this->DetailCount(); }
    const TCP8D_Detail& GetDetail(int index) const override { return this->Details(index); }
};

template <class TDocument>
std::unique_ptr<TCP8D> CP8DWithout(const TDocument& from, const std::set<int>& indexes)
{
    auto doc = std::make_unique<TDocument>();
    doc->Header() = from.Header();
    for (int i = 0; i < from.DetailCount(); ++i)
        if (!indexes.count(i))
            doc->NewDetail() = from.Details(i);
    return doc;
}

class TCP8D_2015 final : public TCP8DOf<TCP8D_Detail_2015> {
public:
    std::unique_ptr<TCP8D> Without(const std::set<int>& indexes) const override { return CP8DWithout(*this, indexes); }
};
class TCP8D_2016 final : public TCP8DOf<TCP8D_Detail_2016> {
public:
    std::unique_ptr<TCP8D> Without(const std::set<int>& indexes) const override { return CP8DWithout(*this, indexes); }
};
class TCP8D_2022 final : public TCP8DOf<TCP8D_Detail_2022> {
public:
    std::unique_ptr<TCP8D> Without(const std::set<int>& indexes) const override { return CP8DWithout(*this, indexes); }
};

} // namespace CP8D
