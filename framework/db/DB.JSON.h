#pragma once
// A dataset row as a JSON object: one member per column, named by the
// column's name in lower case, in the columns' order, holding the value in
// the form its marshaler gives. The JSON data providers (the cloud packets,
// the import mappers) build on it and add or replace members afterwards.
//
// The default forms keep every value exact: integers as JSON integers
// (64 bits, no loss), decimals as their shortest exact text ("120",
// "0.5", "3.25"; never a double), Booleans as true and false, dates as
// "yyyy-MM-dd", times of day as "HH:mm:ss", date-times as UTC
// ("yyyy-MM-ddTHH:mm:ss.zzzZ": the stored wall-clock time less the offset
// the converter is given), texts as strings, binary columns as base64 text,
// nulls as null. A marshaler given for a column name (without regard to
// case) or for a column type replaces the default for it.

#include <functional>
#include <nlohmann/json.hpp>

#include "DB.Intf.h"

using TJsonObject = nlohmann::ordered_json;

class TDataSetToJSON_SingleRecord {
public:
    // The value of the field of the current row as it goes into the object.
    using TMarshaler = std::function<TJsonObject(const IDSField&)>;

    // utcOffsetMinutes: how far the stored date-times lie east of UTC (the
    // company's time-zone bias).
    explicit TDataSetToJSON_SingleRecord(int utcOffsetMinutes = 0);

    TDataSetToJSON_SingleRecord& SetMarshaler(const QString& field, TMarshaler marshaler);
    TDataSetToJSON_SingleRecord& SetMarshaler(TFieldType type, TMarshaler marshaler);

    // The current row of the dataset.
    TJsonObject Convert(const IDS& ds) const;
    // The same written compact, as UTF-8 text.
    std::string ConvertText(const IDS& ds) const { return Convert(ds).dump(); }

    // The default form of a value.
    static TJsonObject DefaultValue(const IDSField& field, int utcOffsetMinutes);
    // The UTC text of a stored date-time.
    static std::string UtcText(TDateTime value, int utcOffsetMinutes);

private:
    struct TColumn {
        std::string Member;
        const TMarshaler* Marshaler = nullptr;
    };
    const std::vector<TColumn>& Plan(const IDS& ds) const;

    int FOffset;
    std::vector<std::pair<QString, TMarshaler>> FByName;
    std::vector<std::pair<TFieldType, TMarshaler>> FByType;
    // The column plan of the last dataset converted (its field names).
    mutable QStringList FPlanNames;
    mutable std::vector<TColumn> FPlan;
};

// A JSON text as the QString the rest of the system speaks, and back.
inline QString JsonQString(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
inline std::string JsonUtf8(const QString& text)
{
    const QByteArray b = text.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}
