/*
 * Copies a dataset's rows into independent datasets and reads a dataset through a second cursor.
 * Save writes a header, the field definitions and then the values row by row; Load reads the same
 * sequence back and fills a new dataset through Append, SetValue and Post, so the two must change
 * together. CopyImplyingCommonValues passes over its source twice, first to pick a value per
 * column, then to copy the rows. The cursor holds no rows: it keeps a row number, and its fields
 * read through ValueOf, which borrows the dataset's place for one read.
 */
#include "DB.MemDataSet.Copy.h"

#include <QtCore/QDataStream>
#include <QtCore/QIODevice>

namespace {

constexpr quint32 kMemStreamMagic = 0x544D4453; // "TMDS"
// Load accepts exactly this number, so a change in what Save writes needs a new one.
constexpr quint32 kMemStreamVersion = 1;

// The kind goes first and tells the reader what follows; a null is that one byte alone. The
// numeric values of TVariant::Kind are thereby part of the format: renumbering them would make
// saved streams read wrongly.
void WriteStreamValue(QDataStream& out, const TVariant& v)
{
    out << quint8(v.GetKind());
    switch (v.GetKind()) {
    case TVariant::Kind::Null: break;
    case TVariant::Kind::Boolean: out << v.AsBoolean(); break;
    case TVariant::Kind::Integer: out << qint32(v.AsInteger()); break;
    case TVariant::Kind::Int64: out << qint64(v.AsInt64()); break;
    case TVariant::Kind::Currency: out << qint64(v.AsCurrency().Raw()); break;
    case TVariant::Kind::Bcd: out << v.AsBcd().ToString(); break;
    case TVariant::Kind::DateTime: out << qint64(v.AsDateTime().Ms()); break;
    case TVariant::Kind::String: out << v.AsString(); break;
    case TVariant::Kind::Bytes: out << v.AsBytes(); break;
    }
}

// The stream's status is not looked at here; Load does that after a whole row.
TVariant ReadStreamValue(QDataStream& in)
{
    quint8 kind = 0;
    in >> kind;
    switch (TVariant::Kind(kind)) {
    case TVariant::Kind::Null: return TVariant();
    case TVariant::Kind::Boolean: {
        bool b = false;
        in >> b;
        return TVariant(b);
    }
    case TVariant::Kind::Integer: {
        qint32 n = 0;
        in >> n;
        return TVariant(int32_t(n));
    }
    case TVariant::Kind::Int64: {
        qint64 n = 0;
        in >> n;
        return TVariant(int64_t(n));
    }
    case TVariant::Kind::Currency: {
        qint64 n = 0;
        in >> n;
        return TVariant(Currency::FromRaw(n));
    }
    case TVariant::Kind::Bcd: {
        QString t;
        in >> t;
        TBcd b;
        if (!TBcd::TryParse(t, b))
            throw EDBError(QStringLiteral("A damaged dataset stream: %1 is no decimal").arg(t));
        return TVariant(b);
    }
    case TVariant::Kind::DateTime: {
        qint64 ms = 0;
        in >> ms;
        return TVariant(TDateTime::FromMs(ms));
    }
    case TVariant::Kind::String: {
        QString t;
        in >> t;
        return TVariant(t);
    }
    case TVariant::Kind::Bytes: {
        QByteArray b;
        in >> b;
        return TVariant(b);
    }
    }
    throw EDBError(QStringLiteral("A damaged dataset stream: value kind %1").arg(kind));
}

} // namespace

QByteArray TMemDataSetStream::Save(IMemDataSet& dataset)
{
    const TFieldDefs defs = dataset.FieldDefs();
    // Refused before the dataset is moved or a byte is written.
    for (const auto& d : defs)
        if (d.DataType == TFieldType::DataSet)
            throw EDBError(QStringLiteral("%1: the nested details of %2 are not copied to a stream").arg(dataset.Name(), d.Name));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Save and Load name the same encoding, so the bytes do not depend on the Qt version the
    // program runs with.
    out.setVersion(QDataStream::Qt_6_0);
    out << kMemStreamMagic << kMemStreamVersion << quint32(defs.size());
    for (const auto& d : defs)
        out << d.Name << qint32(d.DataType) << qint32(d.Size) << qint32(d.Precision) << qint32(d.Scale) << d.Required;
    const int place = dataset.RecNo();
    out << quint32(dataset.RecordCount());
    // Values go out in field order without names, the order Load fills them in. AsVariant answers
    // an implied value in full, so the stream does not record what was implied, nor the rows'
    // update statuses.
    for (dataset.First(); !dataset.Eof(); dataset.Next())
        for (int i = 0; i < int(defs.size()); ++i)
            WriteStreamValue(out, dataset.Field(i)->AsVariant());
    dataset.SetRecNo(place);
    return bytes;
}

IMemDataSetPtr TMemDataSetStream::Load(const QByteArray& bytes, const QString& name)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, fields = 0;
    in >> magic >> version >> fields;
    if (magic != kMemStreamMagic || version != kMemStreamVersion || in.status() != QDataStream::Ok)
        throw EDBError(QStringLiteral("Not a dataset stream"));
    const IMemDataSetPtr ds = TMemDataSet::New(name);
    for (quint32 i = 0; i < fields; ++i) {
        TFieldDef d;
        qint32 type = 0, size = 0, precision = 0, scale = 0;
        in >> d.Name >> type >> size >> precision >> scale >> d.Required;
        d.DataType = TFieldType(type);
        d.Size = size;
        d.Precision = precision;
        d.Scale = scale;
        // AddField applies its own checks, so an empty or repeated name in the stream ends the
        // load with EDBError.
        ds->AddField(d);
    }
    quint32 rows = 0;
    in >> rows;
    for (quint32 r = 0; r < rows; ++r) {
        ds->Append();
        for (quint32 i = 0; i < fields; ++i)
            ds->SetValue(int(i), ReadStreamValue(in));
        ds->Post();
        // Tested after each row, so that a stream cut short stops here and does not run on to the
        // row count it claims.
        if (in.status() != QDataStream::Ok)
            throw EDBError(QStringLiteral("A damaged dataset stream"));
    }
    ds->First();
    return ds;
}

// --- Second cursor -------------------------------------------------------------------

namespace {
// The pointer does not keep the cursor alive, so a field must not outlive its cursor. It reads the
// row the cursor is on at the time of the call: a field taken once serves a whole loop.
class TMemCursorField : public TInterfacedObject, public virtual IDSField {
public:
    TMemCursorField(const TMemDataSetCursor* cursor, int index, TFieldDef def)
        : FCursor(cursor)
        , FIndex(index)
        , FDef(std::move(def))
    {
    }
    const TFieldDef& Def() const override { return FDef; }
    bool IsNull() const override { return AsVariant().IsNull(); }
    TVariant AsVariant() const override { return FCursor->ValueOf(FIndex); }

private:
    const TMemDataSetCursor* FCursor;
    int FIndex;
    TFieldDef FDef;
};
} // namespace

IMemDataSetPtr CopyImplyingCommonValues(IMemDataSet& source, const QString& name)
{
    const IMemDataSetPtr copy = TMemDataSet::New(name);
    const TFieldDefs defs = source.FieldDefs();
    copy->AddFields(defs);
    // Per column the value most rows hold, by one pass of majority voting
    // (the value more than half the rows hold wins; without one, whichever
    // is left costs what the column costs without it), null taking part.
    // Nulls are kept, so that a null set later still reads null.
    struct TVote {
        TVariant Value;
        size_t Count = 0;
    };
    std::vector<TVote> votes(defs.size());
    std::vector<IDSFieldPtr> fields(defs.size());
    // Columns left without a field take no vote: SetImpliedValue refuses details, and refuses
    // blobs when nulls are kept.
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].DataType != TFieldType::Blob && defs[i].DataType != TFieldType::DataSet)
            fields[i] = source.Field(int(i));
    for (source.First(); !source.Eof(); source.Next())
        for (size_t i = 0; i < defs.size(); ++i) {
            if (!fields[i])
                continue;
            TVote& vote = votes[i];
            const TVariant v = fields[i]->AsVariant();
            // The values 0, 0, 5, 0 leave 0 with a count of 2, and 0 is implied. The values 0, 5,
            // 0, 7 end with a count of 0, and nothing is implied. The values 1, 2, 3 leave 3 with
            // a count of 1, which is implied though just one row holds it.
            if (vote.Count == 0) {
                vote.Value = v;
                vote.Count = 1;
            } else if (vote.Value == v) {
                ++vote.Count;
            } else {
                --vote.Count;
            }
        }
    // This has to come before the rows, since SetImpliedValue refuses once there are some. It also
    // refuses null when nulls are kept, so a column won by null is left as it is.
    for (size_t i = 0; i < defs.size(); ++i)
        if (fields[i] && votes[i].Count > 0 && !votes[i].Value.IsNull())
            copy->SetImpliedValue(int(i), votes[i].Value, true);
    // Runs the source from its first row again and leaves it past its last. Detail fields exist in
    // the copy, but CopyFrom does not fill them.
    copy->CopyFrom(source);
    copy->First();
    return copy;
}

TMemDataSetCursor::TMemDataSetCursor(IMemDataSetPtr dataset)
    : FDataSet(std::move(dataset))
{
    TESSALY_ASSERT(FDataSet, "A cursor needs a dataset");
}

// FRow is a place among the rows shown, as SetRecNo takes it, so setting a filter on the dataset
// changes which row this reads.
TVariant TMemDataSetCursor::ValueOf(int field) const
{
    if (Eof())
        throw EDBError(QStringLiteral("%1 has no current row").arg(FDataSet->Name()));
    const int place = FDataSet->RecNo();
    FDataSet->SetRecNo(FRow);
    // The value is taken out before the place goes back, because the dataset's field answers for
    // the row the dataset is on.
    const TVariant v = FDataSet->Field(field)->AsVariant();
    FDataSet->SetRecNo(place);
    return v;
}

IDSFieldPtr TMemDataSetCursor::Field(int index) const
{
    const TFieldDefs defs = FDataSet->FieldDefs();
    if (index < 0 || index >= int(defs.size()))
        throw EDBError(QStringLiteral("%1 has no field %2").arg(FDataSet->Name()).arg(index));
    // A new object for each call, after a copy of the definitions, so a loop over rows is cheaper
    // with its fields taken beforehand.
    return std::make_shared<TMemCursorField>(this, index, defs[size_t(index)]);
}

IDSFieldPtr TMemDataSetCursor::FindField(const QString& name) const
{
    const TFieldDefs defs = FDataSet->FieldDefs();
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return std::make_shared<TMemCursorField>(this, int(i), defs[i]);
    return nullptr;
}

IDSFieldPtr TMemDataSetCursor::FieldByName(const QString& name) const
{
    if (auto f = FindField(name))
        return f;
    throw EDBError(QStringLiteral("%1 has no field %2").arg(FDataSet->Name(), name));
}
