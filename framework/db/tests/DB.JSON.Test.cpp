// A dataset row as JSON: the default form of each kind of column, marshalers
// by name and by type, and date-times written as UTC.

#include <gtest/gtest.h>

#include "DB.FieldDefs.h"
#include "DB.JSON.h"
#include "DB.MemDataSet.h"

namespace {

// The whole text is compared, so column order, lower-cased keys and the choice between quoted and
// bare values are all pinned: a change to any of them fails here.
TEST(DataSetToJSON, EveryKindOfColumnInItsExactForm)
{
    auto ds = TMemDataSet::New();
    ds->AddFields({ NewFieldDef("AutoKey", TFieldType::BigInt), NewFieldDef("Code", TFieldType::String, 30), NewFieldDef("Amount", TFieldType::Decimal, 0, 2),
        NewFieldDef("Rate", TFieldType::Decimal, 0, 8), NewFieldDef("Active", TFieldType::Boolean), NewFieldDef("DOB", TFieldType::Date),
        NewFieldDef("Start", TFieldType::Time), NewFieldDef("ClockTime", TFieldType::DateTime), NewFieldDef("Photo", TFieldType::Blob),
        NewFieldDef("Note", TFieldType::String, 30) });
    ds->Append();
    // Five billion does not fit in 32 bits, so a narrowing anywhere on the way to the JSON number
    // would show.
    ds->SetValue("AutoKey", int64_t(5000000000LL));
    ds->SetValue("Code", QStringLiteral("Zoë \"Z\""));
    // Decimals come out as quoted text without trailing zeros: -120.50 becomes "-120.5", and the
    // rate 0.12500000 becomes "0.125".
    ds->SetValue("Amount", -120.50_cur);
    ds->SetValue("Rate", TBcd::Parse(u"0.12500000"));
    ds->SetValue("Active", true);
    ds->SetValue("DOB", TDateTime::EncodeDate(1985, 6, 15));
    ds->SetValue("Start", TDateTime::EncodeDateTime(1899, 12, 30, 8, 30, 0));
    // 07:15 in Kuala Lumpur (UTC+8) on 1 January is 23:15 the day before in UTC.
    ds->SetValue("ClockTime", TDateTime::EncodeDateTime(2024, 1, 1, 7, 15, 0, 250));
    // The length is explicit; the bytes 01 02 FF are AQL/ in Base64.
    ds->SetValue("Photo", QByteArray("\x01\x02\xFF", 3));
    // Note was never set, yet its key is still written, with null.
    ds->Post();

    // The offset is in minutes: 8 × 60 = 480.
    const TDataSetToJSON_SingleRecord convert(480);
    EXPECT_EQ(convert.ConvertText(*ds),
        R"({"autokey":5000000000,"code":"Zoë \"Z\"","amount":"-120.5","rate":"0.125","active":true,"dob":"1985-06-15",)"
        R"("start":"08:30:00","clocktime":"2023-12-31T23:15:00.250Z","photo":"AQL/","note":null})");
    EXPECT_EQ(convert.Convert(*ds)["autokey"].get<int64_t>(), 5000000000LL);
}

TEST(DataSetToJSON, MarshalersByNameBeforeType)
{
    auto ds = TMemDataSet::New();
    ds->AddFields({ NewFieldDef("Wages", TFieldType::Decimal, 0, 4), NewFieldDef("Bonus", TFieldType::Decimal, 0, 4) });
    ds->Append();
    ds->SetValue("Wages", 3000_cur);
    ds->SetValue("Bonus", 10_cur);
    ds->Post();
    TDataSetToJSON_SingleRecord convert;
    // Both columns are decimals, so Bonus takes the type's marshaler and keeps two places, while
    // WAGES matches Wages in any case and overrides it.
    convert.SetMarshaler(TFieldType::Decimal, [](const IDSField& f) { return TJsonObject(JsonUtf8(f.AsCurrency().ToString(2))); })
        .SetMarshaler(QStringLiteral("WAGES"), [](const IDSField&) { return TJsonObject("0"); });
    EXPECT_EQ(convert.ConvertText(*ds), R"({"wages":"0","bonus":"10.00"})");
}

} // namespace
