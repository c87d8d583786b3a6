#include "DB.Firebird.Cursor.h"

#include "DB.FieldIndex.h"

using namespace Firebird;

namespace fbimpl {

void TFBCursor::Open()
{
    Session->CheckOpen();
    // A statement reads one cursor at a time: take it back, or another
    // statement of the same text when someone else reads it now.
    if (!Holds) {
        if (!Prepared->IsPrepared() || Prepared->Busy)
            Prepared = Session->Prepared(Prepared->SQL);
        Prepared->Busy = true;
        Holds = true;
    }
    if (Session->Tra) {
        Tra = Session->Tra;
        OwnsTra = false;
    } else {
        Tra = Session->Start(false);
        OwnsTra = true;
    }
    try {
        Rs = Prepared->OpenCursor(Tra, Params);
    } catch (...) {
        EndTransaction(false);
        throw;
    }
    Buf.assign(Prepared->OutLength, 0);
    Moved = false;
    Fetch();
    Empty = !HasRow;
}

void TFBCursor::Fetch()
{
    if (!Rs) {
        HasRow = false;
        return;
    }
    HasRow = Session->Guard([&] { return Rs->fetchNext(&Session->St, Buf.data()) == IStatus::RESULT_OK; });
}

void TFBCursor::EndTransaction(bool commit)
{
    if (OwnsTra && Tra)
        Session->End(Tra, commit);
    Tra = nullptr;
    OwnsTra = false;
}

void TFBCursor::Abandon()
{
    HasRow = false;
    if (Rs)
        Rs->release();
    Rs = nullptr;
    if (OwnsTra && Tra)
        Tra->release();
    Tra = nullptr;
    OwnsTra = false;
    if (Holds) {
        Prepared->Busy = false;
        Holds = false;
    }
}

void TFBCursor::Close()
{
    if (Session->Ended) {
        Abandon();
        return;
    }
    HasRow = false;
    if (Rs) {
        try {
            Rs->close(&Session->St);
        } catch (const FbException&) {
            Rs->release();
        }
        Rs = nullptr;
    }
    try {
        EndTransaction(true);
    } catch (const EDBError&) {
    }
    if (Holds) {
        Prepared->Busy = false;
        Holds = false;
    }
}

const unsigned char* TFBCursor::Row() const
{
    if (!HasRow)
        throw EDBError(QStringLiteral("The dataset has no current row"));
    return Buf.data();
}

class TFBField : public TInterfacedObject, public virtual IDSField {
public:
    TFBField(std::shared_ptr<TFBCursor> cursor, const TFBColumn& column)
        : FCursor(std::move(cursor))
        , FCol(column)
    {
    }

    const TFieldDef& Def() const override { return FCol.Def; }

    bool IsNull() const override { return *reinterpret_cast<const short*>(FCursor->Row() + FCol.NullOffset) != 0; }

    TVariant AsVariant() const override
    {
        const unsigned char* row = FCursor->Row();
        if (*reinterpret_cast<const short*>(row + FCol.NullOffset))
            return TVariant();
        const unsigned char* d = row + FCol.Offset;
        switch (FCol.Type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            const int64_t raw = Raw(d);
            // Four decimals are money's own scale; other decimals stay TBcd.
            if (FCol.Scale == -4)
                return TVariant(Currency::FromRaw(raw));
            if (FCol.Scale < 0)
                return TVariant(TBcd::FromUnscaled(raw, -FCol.Scale));
            if (FCol.Type == SQL_INT64)
                return TVariant(raw);
            return TVariant(int(raw));
        }
        case SQL_TYPE_DATE: return TVariant(TDateTime::FromDays(*reinterpret_cast<const ISC_DATE*>(d) - kDateOffset));
        case SQL_TYPE_TIME: return TVariant(TDateTime::FromMs(*reinterpret_cast<const ISC_TIME*>(d) / 10));
        case SQL_TIMESTAMP: {
            const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(d);
            return TVariant(TDateTime::FromMs((int64_t(ts->timestamp_date) - kDateOffset) * TDateTime::MsPerDay + ts->timestamp_time / 10));
        }
        case SQL_TEXT:
        case SQL_VARYING: {
            if (FCol.CharSet == 1) // OCTETS
                return TVariant(TextBytes(d));
            return TVariant(QString::fromUtf8(TextBytes(d)));
        }
        case SQL_BLOB: {
            const QByteArray bytes = ReadBlob(*reinterpret_cast<const ISC_QUAD*>(d));
            if (FCol.SubType == 1)
                return TVariant(QString::fromUtf8(bytes));
            return TVariant(bytes);
        }
        case SQL_BOOLEAN: return TVariant(*d != FB_FALSE);
        case SQL_FLOAT:
        case SQL_D_FLOAT:
        case SQL_DOUBLE:
            throw EDBError(QStringLiteral("Column %1 holds a floating-point number, which this program does not read").arg(FCol.Def.Name));
        default: throw EDBError(QStringLiteral("Column %1 has a type (%2) this program does not read").arg(FCol.Def.Name).arg(FCol.Type));
        }
    }

    int64_t AsInt64() const override
    {
        if (IsInteger())
            return IsNull() ? 0 : Raw(FCursor->Row() + FCol.Offset);
        return IDSField::AsInt64();
    }
    int32_t AsInteger() const override
    {
        if (IsInteger() && FCol.Type != SQL_INT64)
            return IsNull() ? 0 : int32_t(Raw(FCursor->Row() + FCol.Offset));
        return IDSField::AsInteger();
    }
    Currency AsCurrency() const override
    {
        if (IsNumber() && FCol.Scale >= -4) {
            if (IsNull())
                return Currency();
            int64_t r = 0;
            if (__builtin_mul_overflow(Raw(FCursor->Row() + FCol.Offset), Pow10(4 + FCol.Scale), &r))
                throw EOverflow(FCol.Def.Name);
            return Currency::FromRaw(r);
        }
        return IDSField::AsCurrency();
    }
    QString AsString() const override
    {
        if ((FCol.Type == SQL_VARYING || FCol.Type == SQL_TEXT) && FCol.CharSet != 1)
            return IsNull() ? QString() : QString::fromUtf8(TextBytes(FCursor->Row() + FCol.Offset));
        return IDSField::AsString();
    }

private:
    bool IsNumber() const { return FCol.Type == SQL_SHORT || FCol.Type == SQL_LONG || FCol.Type == SQL_INT64; }
    bool IsInteger() const { return IsNumber() && FCol.Scale == 0; }

    int64_t Raw(const unsigned char* d) const
    {
        switch (FCol.Type) {
        case SQL_SHORT: return *reinterpret_cast<const int16_t*>(d);
        case SQL_LONG: return *reinterpret_cast<const int32_t*>(d);
        default: return *reinterpret_cast<const int64_t*>(d);
        }
    }

    QByteArray TextBytes(const unsigned char* d) const
    {
        if (FCol.Type == SQL_VARYING)
            return QByteArray(reinterpret_cast<const char*>(d) + 2, *reinterpret_cast<const uint16_t*>(d));
        // CHAR values come padded with blanks to their full size.
        qsizetype n = qsizetype(FCol.Length);
        if (FCol.CharSet != 1)
            while (n > 0 && d[n - 1] == ' ')
                --n;
        return QByteArray(reinterpret_cast<const char*>(d), n);
    }

    QByteArray ReadBlob(ISC_QUAD id) const
    {
        auto& s = *FCursor->Session;
        s.CheckOpen();
        return s.Guard([&] {
            QByteArray out;
            IBlob* blob = s.Att->openBlob(&s.St, FCursor->Tra, &id, 0, nullptr);
            try {
                char buf[32768];
                for (;;) {
                    unsigned got = 0;
                    const int r = blob->getSegment(&s.St, sizeof buf, buf, &got);
                    if (r == IStatus::RESULT_NO_DATA)
                        break;
                    out.append(buf, qsizetype(got));
                }
                blob->close(&s.St);
            } catch (...) {
                blob->release();
                throw;
            }
            return out;
        });
    }

    std::shared_ptr<TFBCursor> FCursor;
    TFBColumn FCol;
};

class TFBDataSet : public TInterfacedObject, public virtual IDS {
public:
    explicit TFBDataSet(std::shared_ptr<TFBCursor> cursor)
        : FCursor(std::move(cursor))
    {
        const auto& cols = FCursor->Prepared->Out;
        for (size_t i = 0; i < cols.size(); ++i) {
            FFields.push_back(std::make_shared<TFBField>(FCursor, cols[i]));
            FIndex.Assign(cols[i].Def.Name, int(i));
        }
    }
    ~TFBDataSet() override { FCursor->Close(); }

    void First() override
    {
        if (!FCursor->Moved && FCursor->Rs)
            return;
        FCursor->Close();
        FCursor->Open();
    }
    bool Eof() const override { return !FCursor->HasRow; }
    void Next() override
    {
        if (!FCursor->HasRow)
            return;
        FCursor->Moved = true;
        FCursor->Fetch();
    }
    bool IsEmpty() const override { return FCursor->Empty || !FCursor->Rs; }
    int FieldCount() const override { return int(FFields.size()); }
    IDSFieldPtr Field(int index) const override
    {
        if (index < 0 || index >= int(FFields.size()))
            throw EDBError(QStringLiteral("Field index %1 is out of range").arg(index));
        return FFields[size_t(index)];
    }
    IDSFieldPtr FieldByName(const QString& name) const override
    {
        auto f = FindField(name);
        if (!f)
            throw EDBError(QStringLiteral("Field %1 not found").arg(name));
        return f;
    }
    IDSFieldPtr FindField(const QString& name) const override
    {
        const int i = FIndex.Find(name);
        return i < 0 ? nullptr : FFields[size_t(i)];
    }
    QStringList FieldNames() const override
    {
        QStringList r;
        for (const auto& f : FFields)
            r << f->FieldName();
        return r;
    }
    TFieldDefs FieldDefs() const override
    {
        TFieldDefs r;
        for (const auto& f : FFields)
            r.push_back(f->Def());
        return r;
    }
    void Close() override
    {
        FCursor->Close();
        FCursor->Empty = true;
    }

private:
    std::shared_ptr<TFBCursor> FCursor;
    std::vector<IDSFieldPtr> FFields;
    TFieldNameIndex FIndex;
};

IDSPtr OpenDataSet(const std::shared_ptr<TFBSession>& s, const std::shared_ptr<TFBPrepared>& p, const TDBParams& params)
{
    s->Changed(*p);
    auto c = std::make_shared<TFBCursor>();
    c->Session = s;
    c->Prepared = p;
    c->Params = params;
    p->Busy = true;
    c->Holds = true;
    c->Open();
    if (s->Cursors.size() > 256)
        std::erase_if(s->Cursors, [](const auto& w) { return w.expired(); });
    s->Cursors.push_back(c);
    return std::make_shared<TFBDataSet>(c);
}

int64_t ExecutePrepared(TFBSession& s, TFBPrepared& p, const TDBParams& params)
{
    s.CheckOpen();
    s.Changed(p);
    if (s.Tra)
        return p.Execute(s.Tra, params);
    ITransaction* t = s.Start(true);
    int64_t n = 0;
    try {
        n = p.Execute(t, params);
    } catch (...) {
        s.End(t, false);
        throw;
    }
    // A failed commit rolls back by itself.
    s.End(t, true);
    return n;
}

bool IsDefinition(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const char* word : { "CREATE ", "ALTER ", "DROP ", "RECREATE " })
        if (text.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace fbimpl
