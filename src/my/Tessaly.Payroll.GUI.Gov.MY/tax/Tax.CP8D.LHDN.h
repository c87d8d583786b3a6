#pragma once
// The tax authority's CP8D files: the M file, one line about the employer,
// and the P file, one "|"-delimited line per employee. The P line changed
// with the form; the writer of a return's year is chosen by
// TExport_CP8D_Factory. From 2022 the records of one person (one identity)
// are merged into one line, and from 2023 a record without a classification
// or an end-of-service date is left out with its reason.

#include <QtCore/QStringList>
#include <memory>
#include <vector>

#include "Export.File.h"
#include "Tax.CP8D.h"

namespace CP8D {

// A record of the document that lacks what the writer's file needs: the
// record's index, the employee, and the captions of the fields to fill on
// his record ("Classification").
struct TCP8DMissing {
    int Index = 0;
    QString Code;
    QString Name;
    QStringList Fields;
    // The employee record's field of the first of them ("Classification").
    QString FirstField;
};

class TExport_CP8D {
public:
    virtual ~TExport_CP8D() = default;

    // The records of the document (SetCP8D first) that lack what this
    // writer's file needs, in the document's order: an identity (new or old
    // identity card, or passport) for every layout; from 2023 a
    // classification and a retirement or contract expiry date. Asked before
    // anything is written, so that the clerk mends them or leaves them out
    // knowingly.
    std::vector<TCP8DMissing> Missing() const;

    // The M file (entry 0: status empty, one success) and the P file (entry
    // 1: a status line per record and the totals; no bytes when no line was
    // written). Call SetCP8D first. Refused, writing nothing, where the
    // header lacks the employer's number (ExportRefusal).
    std::vector<TExportFile> Execute();
    // The document to write (borrowed); one of another layout than the
    // writer's is a programming error and fails an assertion.
    virtual void SetCP8D(const TCP8D& Value) = 0;

    // The employee's identity (new identity card, else old, else passport).
    static QString GetID(const TCP8D_Detail& aDetail);

protected:
    // The document given, of whatever layout.
    virtual const TCP8D* Document() const = 0;
    // Whether the writer's lines carry the classification and the end of
    // service.
    virtual bool NeedsService() const { return false; }
    // The files of the writer's layout.
    virtual std::vector<TExportFile> Files() = 0;
};

class TExport_CP8D_2015 final : public TExport_CP8D {
public:
    std::vector<TExportFile> Files() override;
    void SetCP8D(const TCP8D& Value) override;

protected:
    const TCP8D* Document() const override { return FCP8D; }

private:
    const TCP8D_2015* FCP8D = nullptr;
};

class TExport_CP8D_2016 final : public TExport_CP8D {
public:
    std::vector<TExportFile> Files() override;
    void SetCP8D(const TCP8D& Value) override;

protected:
    const TCP8D* Document() const override { return FCP8D; }

private:
    const TCP8D_2016* FCP8D = nullptr;
};

class TExport_CP8D_2022 : public TExport_CP8D {
public:
    std::vector<TExportFile> Files() override;
    void SetCP8D(const TCP8D& Value) override;

protected:
    const TCP8D* Document() const override { return FCP8D; }
    // Fills an empty document with the records of FCP8D merged by identity:
    // in the order each identity first appears, the particulars of its last
    // record and the sums of columns I to U; a record without identity stays
    // a record of its own.
    void MergeRecord(TCP8D_2022& aTarget) const;

    const TCP8D_2022* FCP8D = nullptr;
};

class TExport_CP8D_2023 final : public TExport_CP8D_2022 {
public:
    std::vector<TExportFile> Files() override;

protected:
    bool NeedsService() const override { return true; }
};

class TExport_CP8D_Factory {
public:
    // The writer of a return's year: before 2016 the 2015 layout, 2016 to
    // 2021 the 2016 layout, 2022 its own, 2023 and later the 2023 writer.
    static std::unique_ptr<TExport_CP8D> New(int aYear);
};

} // namespace CP8D
