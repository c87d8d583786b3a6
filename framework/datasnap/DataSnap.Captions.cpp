/*
 * Builds the messages that refuse a delete, a blank column or a write over a changed row, in words
 * registered for tables and columns. The captions sit in two maps shared by the whole process,
 * behind one lock that registration and every message take. Each message looks its names up there,
 * falls back to the plain table name or to words made from the column name, and puts the result
 * into a resource string. Only the message for a changed row may also query the database, for an
 * employee's name.
 */
#include "DataSnap.Captions.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>

#include "DB.Connection.h"
#include "DataSnap.Delta.h"
#include "DataSnap.ResStr.h"
#include "Options.h"

namespace {

// Lock guards both maps. Their keys are in RefusalKey's form, so a lookup with a raw name would
// miss. The messages use iterators into the maps and must hold the lock until the text is made.
struct TRefusalWords {
    QMutex Lock;
    QHash<QString, TTableCaption> Tables;
    QHash<QString, QString> Fields;
};

// Made on the first call, so a registration that runs during static initialisation already finds
// the maps.
TRefusalWords& RefusalWords()
{
    static TRefusalWords words;
    return words;
}

QString RefusalKey(const QString& name)
{
    return name.trimmed().toUpper();
}

// "DocNo" -> "a doc no", "EPFNo" -> "an epf no": a column's words where the
// program gave it none.
QString FieldWords(const QString& field)
{
    QString words;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == u'_') {
            words += u' ';
            continue;
        }
        const bool upper = c.isUpper();
        const bool afterLower = i > 0 && field[i - 1].isLower();
        const bool beforeLower = i > 0 && i + 1 < field.size() && field[i - 1].isUpper() && field[i + 1].isLower();
        // A new word starts at a capital after a small letter (the N of "DocNo") or at the last
        // capital of a run before a small letter (the N of "EPFNo"). The P and F of "EPFNo" meet
        // neither test, so "epf" stays whole.
        if (upper && (afterLower || beforeLower) && !words.endsWith(u' '))
            words += u' ';
        words += c.toLower();
    }
    // Underscores at the ends or in a row leave spare blanks, which go here. A name of underscores
    // alone ends up empty and must return before its first letter is read.
    words = words.simplified();
    if (words.isEmpty())
        return words;
    const bool vowel = QStringLiteral("aeiou").contains(words[0]);
    return (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + words;
}

} // namespace

void TRefusalCaptions::Register(const std::vector<TTableCaption>& tables, const std::vector<TFieldCaption>& fields)
{
    TRefusalWords& w = RefusalWords();
    QMutexLocker locker(&w.Lock);
    for (const TTableCaption& t : tables)
        w.Tables.insert(RefusalKey(t.Table), t);
    // Fields are keyed by column name alone, so one caption serves that column in whatever table
    // it stands.
    for (const TFieldCaption& f : fields)
        w.Fields.insert(RefusalKey(f.Field), f.Caption);
}

// Removes by name, whichever registration the words came from; a name not registered is passed
// over.
void TRefusalCaptions::Unregister(const std::vector<TTableCaption>& tables, const std::vector<TFieldCaption>& fields)
{
    TRefusalWords& w = RefusalWords();
    QMutexLocker locker(&w.Lock);
    for (const TTableCaption& t : tables)
        w.Tables.remove(RefusalKey(t.Table));
    for (const TFieldCaption& f : fields)
        w.Fields.remove(RefusalKey(f.Field));
}

bool TRefusalCaptions::HasTable(const QString& table)
{
    TRefusalWords& w = RefusalWords();
    QMutexLocker locker(&w.Lock);
    return w.Tables.contains(RefusalKey(table));
}

bool TRefusalCaptions::HasField(const QString& field)
{
    TRefusalWords& w = RefusalWords();
    QMutexLocker locker(&w.Lock);
    return w.Fields.contains(RefusalKey(field));
}

namespace {
// The master's kind of thing, capitalised ("Employee"), in the refusal's
// words (Lock held).
QString RefusalMasterKind(const TRefusalWords& w, const QString& master)
{
    const auto m = w.Tables.constFind(RefusalKey(master));
    QString kind = m == w.Tables.cend() ? master : m->One;
    // Only the first letter is raised, so "leave type" becomes "Leave type". The test keeps an
    // empty name from being indexed.
    if (!kind.isEmpty())
        kind[0] = kind[0].toUpper();
    return kind;
}
} // namespace

QString TRefusalCaptions::InUse(const QString& master, const QString& code, const QString& detail, int64_t count)
{
    TRefusalWords& w = RefusalWords();
    QMutexLocker locker(&w.Lock);
    const auto d = w.Tables.constFind(RefusalKey(detail));
    QString users;
    if (d == w.Tables.cend())
        users = FormatResString(rc_RowsOfTable, { qlonglong(count), detail });
    else
        users = QStringLiteral("%1 %2").arg(count).arg(count == 1 ? d->One : d->Many);
    return FormatResString(rc_CodeIsInUse, { RefusalMasterKind(w, master), code.trimmed(), users });
}

QString TRefusalCaptions::NotReached(const QString& master, const QString& code, const QString& detail)
{
    TRefusalWords& w = RefusalWords();
    QMutexLocker locker(&w.Lock);
    const auto d = w.Tables.constFind(RefusalKey(detail));
    // No count is known here, so the detail is named in the plural.
    return FormatResString(rc_CodeUseNotReached, { RefusalMasterKind(w, master), code.trimmed(), d == w.Tables.cend() ? detail : d->Many });
}

QString TRefusalCaptions::Blank(const QString& field)
{
    TRefusalWords& w = RefusalWords();
    QMutexLocker locker(&w.Lock);
    const auto f = w.Fields.constFind(RefusalKey(field));
    return FormatResString(rc_FieldCannotLeaveBlank, { f == w.Fields.cend() ? FieldWords(field) : *f });
}

QString TRefusalCaptions::Changed(const IDBConnectionPtr& connection, const QString& table, const TDSPDelta& delta)
{
    // Gives the trimmed value as read, and an empty text for a missing column or a null alike, so
    // the code below need only test for empty.
    const auto text = [&](const char* field) {
        const QString name = QLatin1String(field);
        if (!delta.HasField(name))
            return QString();
        const TVariant v = delta.OldValue(name);
        return v.IsNull() ? QString() : v.AsString().trimmed();
    };
    // The block gives the lock back before the query below; other threads' messages then don't
    // wait for the database.
    QString kind;
    {
        TRefusalWords& w = RefusalWords();
        QMutexLocker locker(&w.Lock);
        const auto t = w.Tables.constFind(RefusalKey(table));
        kind = t == w.Tables.cend() ? table : t->One;
    }
    QString words = kind;
    const QString code = text("Code"), employee = text("Employee");
    if (employee.isEmpty()) {
        // A master by its code and name (an employee, a branch).
        const QString name = text("Name");
        if (!code.isEmpty())
            words += u' ' + code;
        // A name that equals the code is not said twice.
        if (!name.isEmpty() && name != code)
            words += u' ' + name;
    } else {
        if (!code.isEmpty())
            words += u' ' + code;
        QString name;
        // The employee's name is an extra. With no HR_EMP fields, no such row or a null name, it
        // stays empty and the message shows the employee's code alone.
        if (!connection->GetFieldDefs(QStringLiteral("HR_EMP")).empty()) {
            const IDSPtr row = connection->Open(QStringLiteral("SELECT Name FROM HR_EMP WHERE Code = ?"), { TVariant(employee) });
            name = row->Eof() || row->Field(0)->IsNull() ? QString() : row->Field(0)->AsString().trimmed();
        }
        words += FormatResString(rc_RowOfEmployee, { name.isEmpty() || name == employee ? employee : employee + u' ' + name });
    }
    // The first of these dates that is present and not null is the one shown: a row with both
    // LeaveDate and TransDate is dated by LeaveDate.
    for (const char* field : { "PostDate", "LeaveDate", "TransDate" })
        if (delta.HasField(QLatin1String(field)) && !delta.OldValue(QLatin1String(field)).IsNull()) {
            words += FormatResString(rc_RowDated, { delta.OldValue(QLatin1String(field)).AsDateTime().ToDate().toString(TDisplayFormat::Date()) });
            break;
        }
    return FormatResString(rc_RowChangedByAnotherUser, { words });
}
