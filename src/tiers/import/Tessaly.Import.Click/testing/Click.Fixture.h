#pragma once
// The attendance software's export as the tests write it: a zip of data
// files, each with its ".hash" companion, and a seeded company with the two
// employees the rows name (E001, E002).

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <utility>
#include <vector>

#include "Click.Import.h"
#include "Payroll.Seed.h"

using TClickEntries = std::vector<std::pair<QString, QByteArray>>;

QByteArray ClickZipBytes(const TClickEntries& entries);
// A data file with its companion as the exporting software writes it (its
// own hash unless one is given).
void AddClickFile(TClickEntries& entries, const QString& name, const QByteArray& bytes, QByteArray hash = {});

extern const QByteArray kClickWages;
extern const QByteArray kClickAllowance;
// Third row of the second page names an employee the company lacks.
extern const QByteArray kClickAllowanceBad;
extern const QByteArray kClickOvertime;
extern const QByteArray kClickDeduction;
extern const QByteArray kClickLeave;

// The export of a day: every kind, and beside them the files an import
// passes over.
TClickEntries ClickExport(const QByteArray& allowance = kClickAllowance);
QStringList ClickKeys(const std::vector<TClickPage>& pages);

// A seeded company and the export written to "export.zip" of a temporary
// folder. The test program makes its application first.
class TClickCompanyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void WriteZip(const TClickEntries& entries);
    // A connection of its own, as the form opens one, for a clerk.
    IDataSnapBrokerPtr ImportBroker() const;
    // The rows of PT_WA, PT_AL, PT_OT, PT_DE, LV_APP and PT_TRANS.
    std::vector<int64_t> Counts() const;

    TPayrollSeed FSeed;
    QTemporaryDir FDir;
    QString FZip;
};
