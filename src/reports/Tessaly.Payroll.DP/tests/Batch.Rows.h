#pragma once
// What the tests of a print by batches of employees compare: "Main"'s codes
// in order, and each employee's rows of the datasets that hold employees'
// rows, every field as text.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include <QtCore/QStringList>

#include "DP.Intf.h"

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '\n' << list.join('\n').toStdString();
}

struct TBatchDataset {
    const char* Name;
    const char* EmployeeField;
};

// "Main"'s "Code" column in its order.
inline QStringList BatchCodes(IDataProcessor& dp)
{
    QStringList codes;
    const IMemDataSetPtr main = dp.GetDataItems().Get(QStringLiteral("Main"));
    for (main->First(); !main->Eof(); main->Next())
        codes << main->FieldByName(QStringLiteral("Code"))->AsString();
    return codes;
}

// Employee -> his rows ("dataset: field=value | ..."), each dataset's in its
// own order with the details unlinked from their masters, so that a detail
// row no master row shows counts too. Leaves the datasets unlinked.
inline std::map<QString, QStringList> BatchRowsByEmployee(IDataProcessor& dp, const std::vector<TBatchDataset>& datasets)
{
    std::map<QString, QStringList> rows;
    for (const TBatchDataset& d : datasets) {
        const IMemDataSetPtr ds = dp.GetDataItems().Get(QString::fromLatin1(d.Name));
        ds->SetMasterLink(nullptr, QString(), QString());
        const IDSFieldPtr who = ds->FieldByName(QString::fromLatin1(d.EmployeeField));
        for (ds->First(); !ds->Eof(); ds->Next()) {
            QStringList values;
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const IDSFieldPtr f = ds->Field(i);
                values << f->Def().Name + u'=' + (f->IsNull() ? QStringLiteral("null") : f->AsString());
            }
            rows[who->AsString().trimmed()] << QString::fromLatin1(d.Name) + QStringLiteral(": ") + values.join(QStringLiteral(" | "));
        }
    }
    return rows;
}

// The codes cut into batches of the size, in their order.
inline std::vector<QStringList> BatchesOf(const QStringList& codes, int size)
{
    std::vector<QStringList> batches;
    for (qsizetype i = 0; i < codes.size(); i += size)
        batches.push_back(codes.mid(i, size));
    return batches;
}

// Runs of batches of the size, taken in the whole run's order, give every
// employee his rows of every dataset exactly, and nobody else's.
inline void ExpectBatchesGiveEachHisRows(IDataProcessor& whole, const std::function<IDataProcessorPtr(const QStringList& batch)>& runOf,
    const std::vector<TBatchDataset>& datasets, int size)
{
    const QStringList codes = BatchCodes(whole);
    const auto expected = BatchRowsByEmployee(whole, datasets);
    QStringList printed;
    for (const QStringList& batch : BatchesOf(codes, size)) {
        SCOPED_TRACE(batch.join(u',').toStdString());
        const IDataProcessorPtr dp = runOf(batch);
        printed << BatchCodes(*dp);
        const auto rows = BatchRowsByEmployee(*dp, datasets);
        for (const auto& [employee, his] : rows) {
            EXPECT_TRUE(batch.contains(employee)) << employee.toStdString();
            EXPECT_EQ(his, expected.at(employee)) << employee.toStdString();
        }
        for (const QString& employee : batch)
            EXPECT_TRUE(rows.count(employee)) << employee.toStdString();
    }
    EXPECT_EQ(printed, codes);
}
