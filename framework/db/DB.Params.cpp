#include "DB.Params.h"

namespace {
bool IsNameStart(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
bool IsNameChar(QChar c)
{
    return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'$';
}

// Procedure bodies use ":name" for their own variables; their text is passed on
// as it stands.
bool HasProcedureBody(const QString& sql)
{
    const QString head = sql.trimmed().left(40).toUpper().simplified();
    return head.startsWith(QStringLiteral("EXECUTE BLOCK")) || head.startsWith(QStringLiteral("CREATE"))
        || head.startsWith(QStringLiteral("ALTER")) || head.startsWith(QStringLiteral("RECREATE"));
}
} // namespace

bool EDBError::IsUniqueViolation() const
{
    // unique_key_violation, no_dup
    for (int64_t c : FErrorCodes)
        if (c == 335544665 || c == 335544349)
            return true;
    return false;
}

QString FieldTypeName(TFieldType type)
{
    switch (type) {
    case TFieldType::Unknown: return QStringLiteral("Unknown");
    case TFieldType::SmallInt: return QStringLiteral("SmallInt");
    case TFieldType::Integer: return QStringLiteral("Integer");
    case TFieldType::BigInt: return QStringLiteral("BigInt");
    case TFieldType::Boolean: return QStringLiteral("Boolean");
    case TFieldType::Decimal: return QStringLiteral("Decimal");
    case TFieldType::Float: return QStringLiteral("Float");
    case TFieldType::Date: return QStringLiteral("Date");
    case TFieldType::Time: return QStringLiteral("Time");
    case TFieldType::DateTime: return QStringLiteral("DateTime");
    case TFieldType::String: return QStringLiteral("String");
    case TFieldType::FixedChar: return QStringLiteral("FixedChar");
    case TFieldType::Blob: return QStringLiteral("Blob");
    case TFieldType::Memo: return QStringLiteral("Memo");
    case TFieldType::DataSet: return QStringLiteral("DataSet");
    }
    return QString();
}

TDBParams& TDBParams::Set(const QString& name, const TVariant& value)
{
    for (auto& [n, v] : FNamed)
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return *this;
        }
    FNamed.emplace_back(name, value);
    return *this;
}

const TVariant* TDBParams::Find(const QString& name) const
{
    for (const auto& [n, v] : FNamed)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

QStringList TDBParams::Names() const
{
    QStringList r;
    for (const auto& p : FNamed)
        r << p.first;
    return r;
}

TSQLParamMarks TSQLParamMarks::Parse(const QString& sql)
{
    TSQLParamMarks r;
    if (HasProcedureBody(sql)) {
        r.Text = sql;
        return r;
    }
    r.Text.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // A quoted text or identifier; a doubled quote stays inside it.
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            r.Text += QStringView(sql).mid(i, std::min(j, n - 1) - i + 1);
            i = j;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            if (j < 0)
                j = n - 1;
            r.Text += QStringView(sql).mid(i, j - i + 1);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n - 1 : j + 1;
            r.Text += QStringView(sql).mid(i, j - i + 1);
            i = j;
        } else if (c == u'?') {
            r.Marks.push_back({ r.PositionalCount++, QString() });
            r.Text += c;
        } else if (c == u':' && i + 1 < n && IsNameStart(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            r.Marks.push_back({ -1, sql.mid(i + 1, j - i - 1) });
            r.Text += u'?';
            i = j - 1;
        } else {
            r.Text += c;
        }
    }
    return r;
}

std::vector<const TVariant*> TSQLParamMarks::Resolve(const TDBParams& params) const
{
    if (int(params.Positional().size()) != PositionalCount)
        throw EDBError(QStringLiteral("The statement has %1 positional parameter(s) but %2 value(s) were given")
                           .arg(PositionalCount)
                           .arg(params.Positional().size()));
    std::vector<const TVariant*> values;
    values.reserve(Marks.size());
    for (const auto& m : Marks) {
        if (m.Name.isEmpty()) {
            values.push_back(&params.Positional()[size_t(m.Index)]);
        } else {
            const TVariant* v = params.Find(m.Name);
            if (!v)
                throw EDBError(QStringLiteral("No value was given for the parameter :%1").arg(m.Name));
            values.push_back(v);
        }
    }
    return values;
}
