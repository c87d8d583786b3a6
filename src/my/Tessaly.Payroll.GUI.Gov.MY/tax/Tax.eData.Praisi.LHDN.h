#pragma once
// The tax authority's e-Data Praisi files: a one-line employer file and a
// detail file of one "|"-delimited line per employee. The layout changed in
// 2017 and 2021; the writer of a return's year is chosen by
// TExport_Praisi_Factory.

#include <memory>
#include <vector>

#include "Export.File.h"
#include "Export.Record.h"
#include "Tax.eData.Praisi.h"

namespace Praisi {

class TExport_Praisi {
public:
    virtual ~TExport_Praisi() = default;

    // The document to write (borrowed).
    void SetPraisi(const TPraisi& aPraisi) { FPraisi = &aPraisi; }
    // The employer file (entry 0) and the detail file (entry 1): bare names
    // and bytes. Call SetPraisi first. Refused, writing nothing, where the
    // header lacks the employer's number (ExportRefusal).
    std::vector<TExportFile> Execute() const;

protected:
    // The fields of an employee's line after the first three.
    virtual void Amounts(TDelimitedRecord& aRecord, const TPraisi_Detail& aDetail) const = 0;
    virtual int FieldCount() const = 0;
    // The employee's tax number: its digits, at most 11 of them.
    virtual QString TaxNo(const QString& aDigits) const = 0;

private:
    const TPraisi* FPraisi = nullptr;
};

// Up to 2016: 11 fields.
class TExport_Praisi_2016 final : public TExport_Praisi {
protected:
    void Amounts(TDelimitedRecord& aRecord, const TPraisi_Detail& aDetail) const override;
    int FieldCount() const override { return 11; }
    QString TaxNo(const QString& aDigits) const override;
};

// 2017 to 2020: 20 fields.
class TExport_Praisi_2017 : public TExport_Praisi {
protected:
    void Amounts(TDelimitedRecord& aRecord, const TPraisi_Detail& aDetail) const override;
    int FieldCount() const override { return 20; }
    QString TaxNo(const QString& aDigits) const override;
};

// From 2021: the 2017 layout and the donation.
class TExport_Praisi_2021 final : public TExport_Praisi_2017 {
protected:
    void Amounts(TDelimitedRecord& aRecord, const TPraisi_Detail& aDetail) const override;
    int FieldCount() const override { return 21; }
};

class TExport_Praisi_Factory {
public:
    // Up to 2016 the 2016 layout, 2017 to 2020 the 2017 layout, from 2021 the
    // 2021 layout.
    static std::unique_ptr<TExport_Praisi> New(int aYear);
};

} // namespace Praisi
