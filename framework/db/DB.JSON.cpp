/*
 * Turns the current row of a dataset into a JSON object, column by column. Convert asks Plan which
 * marshaler, if any, serves each column, and falls back to DefaultValue. The plan is kept between
 * rows and rebuilt when the field names change, so the name and type lists are not searched for
 * each row.
 */
#include "DB.JSON.h"

TDataSetToJSON_SingleRecord::TDataSetToJSON_SingleRecord(int utcOffsetMinutes) : FOffset(utcOffsetMinutes) {}

TDataSetToJSON_SingleRecord& TDataSetToJSON_SingleRecord::SetMarshaler(const QString& field, TMarshaler marshaler)
{
    FByName.emplace_back(field, std::move(marshaler));
    // The plan holds pointers into the marshaler lists, and adding an entry may move their
    // elements, so the plan has to be dropped here.
    FPlanNames.clear();
    FPlan.clear();
    return *this;
}

TDataSetToJSON_SingleRecord& TDataSetToJSON_SingleRecord::SetMarshaler(TFieldType type, TMarshaler marshaler)
{
    FByType.emplace_back(type, std::move(marshaler));
    FPlanNames.clear();
    FPlan.clear();
    return *this;
}

std::string TDataSetToJSON_SingleRecord::UtcText(TDateTime value, int utcOffsetMinutes)
{
    // With an offset of 120, a stored 00:30 becomes 22:30Z of the day before. The multiplication
    // is done in 64 bits.
    const TDateTime utc = TDateTime::FromMs(value.Ms() - int64_t(utcOffsetMinutes) * 60000);
    // Built from its parts: no time zone of this computer takes part.
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(utc.TimeOfDayMs()));
    return JsonUtf8(utc.ToDate().toString(Qt::ISODate) + u'T' + time.toString(QStringLiteral("HH:mm:ss.zzz")) + u'Z');
}

TJsonObject TDataSetToJSON_SingleRecord::DefaultValue(const IDSField& field, int utcOffsetMinutes)
{
    // Must come first: the conversions below read a null as an empty value, so it would turn into
    // 0, false or an empty text.
    if (field.IsNull())
        return nullptr;
    switch (field.DataType()) {
    case TFieldType::SmallInt:
    case TFieldType::Integer:
    case TFieldType::BigInt:
        return field.AsInt64();
    case TFieldType::Boolean:
        return field.AsBoolean();
    case TFieldType::Decimal: {
        const TVariant v = field.AsVariant();
        return JsonUtf8(v.GetKind() == TVariant::Kind::Currency ? v.AsCurrency().ToString() : v.AsBcd().ToString(true));
    }
    case TFieldType::Date:
        return JsonUtf8(field.AsDateTime().ToDate().toString(Qt::ISODate));
    case TFieldType::Time:
        return JsonUtf8(QTime::fromMSecsSinceStartOfDay(int(field.AsDateTime().TimeOfDayMs())).toString(QStringLiteral("HH:mm:ss")));
    case TFieldType::DateTime:
        return UtcText(field.AsDateTime(), utcOffsetMinutes);
    case TFieldType::Blob: {
        const QByteArray b = field.AsBytes().toBase64();
        return std::string(b.constData(), size_t(b.size()));
    }
    default:
        return JsonUtf8(field.AsString());
    }
}

const std::vector<TDataSetToJSON_SingleRecord::TColumn>& TDataSetToJSON_SingleRecord::Plan(const IDS& ds) const
{
    const QStringList names = ds.FieldNames();
    if (names == FPlanNames && !FPlan.empty())
        return FPlan;
    FPlanNames = names;
    FPlan.clear();
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const IDSFieldPtr f = ds.Field(i);
        TColumn c;
        c.Member = JsonUtf8(f->FieldName().toLower());
        // The loop does not stop at a match, so of two marshalers set for one name the later wins.
        // Types are tried only when no name matched.
        for (const auto& [name, m] : FByName)
            if (name.compare(f->FieldName(), Qt::CaseInsensitive) == 0)
                c.Marshaler = &m;
        if (!c.Marshaler)
            for (const auto& [type, m] : FByType)
                if (type == f->DataType())
                    c.Marshaler = &m;
        FPlan.push_back(std::move(c));
    }
    return FPlan;
}

TJsonObject TDataSetToJSON_SingleRecord::Convert(const IDS& ds) const
{
    const auto& plan = Plan(ds);
    TJsonObject o = TJsonObject::object();
    for (int i = 0; i < int(plan.size()); ++i) {
        const IDSFieldPtr f = ds.Field(i);
        // Plan entry and field share the index. A marshaler is called for null fields too and has
        // to handle them itself.
        o[plan[size_t(i)].Member] = plan[size_t(i)].Marshaler ? (*plan[size_t(i)].Marshaler)(*f) : DefaultValue(*f, FOffset);
    }
    return o;
}
