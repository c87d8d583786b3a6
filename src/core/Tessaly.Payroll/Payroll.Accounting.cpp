/*
 * Turns employees' payroll lines into vouchers and journal entries for the accounts, and reads and
 * writes the posting template and the chart of accounts that steer this. TEmployeePayroll_To_Docs
 * passes each employee to its builders under the template's first task; a builder finds or opens
 * the document for the employee's key and adds or merges the lines, taking account codes from the
 * template's maps. Finish sorts the lines, gathers the documents that have any and drops the
 * builders. The order is Add, any number of times, then Finish, because the builders find lines by
 * position and sorting ends that. DocToJson and LinesWithoutAccount then work on finished
 * documents.
 */
#include "Payroll.Accounting.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <algorithm>
#include <climits>
#include <map>
#include <unordered_map>

#include "DB.JSON.h"
#include "Errors.h"
#include "Export.Save.h"
#include "Payroll.DefaultCode.h"
#include "Payroll.ResStr.Trans.h"

namespace Accounting {

// ---------------------------------------------------------------- documents

void TJE_Detail::Add(Currency aAmount)
{
    // The line is kept as one signed balance, debit less credit, and then put back on a single
    // side, so debit and credit are never both filled after a call. With a debit of 100, adding
    // -150 gives -50: the debit becomes 0 and the credit 50. A balance of exactly zero leaves both
    // at zero.
    const Currency net = localdr - localcr + aAmount;
    if (net > Currency()) {
        localdr = net;
        localcr = Currency();
    } else {
        localdr = Currency();
        localcr = -net;
    }
}

namespace {
std::string AccJsonText(const QString& text) { return JsonUtf8(text); }
std::string AccJsonAmount(Currency amount) { return JsonUtf8(amount.ToString()); }
std::string AccJsonDate(TDateTime date) { return TDataSetToJSON_SingleRecord::UtcText(date, 0); }
} // namespace

// Gives one text for each payroll type or item that has no account, for the user to add to the
// template. Documents that are neither vouchers nor journal entries contribute nothing.
QStringList LinesWithoutAccount(const std::vector<TDocPtr>& aDocs)
{
    QStringList items;
    const auto note = [&](const QString& code, const QString& description, const QString& type, const QString& item) {
        if (!code.trimmed().isEmpty())
            return;
        // The key has the form the template's maps use: "type.item", or the type alone where there
        // is no particular item. It is thus the very entry that would give the line an account.
        const QString key = item.isEmpty() || IsDefaultCode(item) ? type : QStringLiteral("%1.%2").arg(type, item);
        // A line's description may lead with its payment method and
        // employee ("Bank Maybank - Aminah - SOCSO"): the item is its last part.
        const QString caption = description.section(QStringLiteral(" - "), -1).trimmed();
        const QString named = caption.isEmpty() ? key : QStringLiteral("%1 (%2)").arg(caption, key);
        // Repeats are recognised by key and not by description, so many employees lacking the same
        // account give one entry, with the first caption met. Matching the opening bracket too
        // keeps key "B" from being taken for the end of "(AB)".
        if (std::none_of(items.begin(), items.end(), [&](const QString& i) { return i.endsWith(QStringLiteral("(%1)").arg(key)) || i == key; }))
            items << named;
    };
    for (const TDocPtr& doc : aDocs) {
        if (const auto* pv = dynamic_cast<const TPV*>(doc.get()))
            for (const TPV_Detail& d : pv->sdsdocdetail)
                note(d.code, d.description, d.pitype, d.picode);
        else if (const auto* je = dynamic_cast<const TJE*>(doc.get()))
            for (const TJE_Detail& d : je->sdsdocdetail)
                note(d.code, d.description, d.pitype, d.picode);
    }
    return items;
}

// Writes the fields of either document class as UTF-8 JSON, amounts as text. The payroll type,
// item and sequence of a line are left out: they serve sorting and LinesWithoutAccount.
QByteArray DocToJson(const TDoc& aDoc)
{
    TJsonObject o;
    if (const auto* pv = dynamic_cast<const TPV*>(&aDoc)) {
        o["doctype"] = AccJsonText(pv->doctype);
        o["docdate"] = AccJsonDate(pv->docdate);
        o["description"] = AccJsonText(pv->description);
        o["description2"] = AccJsonText(pv->description2);
        o["paymentmethod"] = AccJsonText(pv->paymentmethod);
        o["project"] = AccJsonText(pv->project);
        TJsonObject lines = TJsonObject::array();
        for (const TPV_Detail& d : pv->sdsdocdetail) {
            TJsonObject l;
            l["project"] = AccJsonText(d.project);
            l["code"] = AccJsonText(d.code);
            l["description"] = AccJsonText(d.description);
            l["amount"] = AccJsonAmount(d.amount);
            lines.push_back(std::move(l));
        }
        o["sdsdocdetail"] = std::move(lines);
    } else if (const auto* je = dynamic_cast<const TJE*>(&aDoc)) {
        o["doctype"] = AccJsonText(je->doctype);
        o["docdate"] = AccJsonDate(je->docdate);
        o["description"] = AccJsonText(je->description);
        TJsonObject lines = TJsonObject::array();
        for (const TJE_Detail& d : je->sdsdocdetail) {
            TJsonObject l;
            l["project"] = AccJsonText(d.project);
            l["code"] = AccJsonText(d.code);
            l["description"] = AccJsonText(d.description);
            l["localcr"] = AccJsonAmount(d.localcr);
            l["localdr"] = AccJsonAmount(d.localdr);
            lines.push_back(std::move(l));
        }
        o["sdsdocdetail"] = std::move(lines);
    } else {
        TESSALY_ASSERT(false, "a posting document of an unknown class cannot be written");
    }
    const std::string text = o.dump();
    return QByteArray(text.data(), qsizetype(text.size()));
}

// ---------------------------------------------------------------- template

namespace {

// The order has to be that of the values array in ToText, which pairs the two by index over the
// size of this one. A key added here without a value at the same place would read past that array.
// LoadFromText asks for keys by name and does not depend on the order.
const char* const kAccTaskKeys[] = { "Map", "DocType", "GroupBy", "Merge", "ProjectInfo", "GenerateEmployerJE", "MultipleEmployerJE" };

// One section of INI text: its name as written and its lines, the first of
// keys equal without regard to case kept.
struct TAccIniSection {
    QString Name;
    std::vector<std::pair<QString, QString>> Lines;
    // The pointer leads into Lines, so it holds only until a line is added.
    const QString* Find(const QString& key) const
    {
        for (const auto& [k, v] : Lines)
            if (k.compare(key, Qt::CaseInsensitive) == 0)
                return &v;
        return nullptr;
    }
    void Add(const QString& key, const QString& value)
    {
        if (!Find(key))
            Lines.emplace_back(key, value);
    }
};

// The sections in file order; a section named again adds to the first of
// its name.
std::vector<TAccIniSection> AccParseIni(const QString& text)
{
    std::vector<TAccIniSection> sections;
    // Points into the vector being filled. A push_back may move the sections, which is why it is
    // set again from back() right after one.
    TAccIniSection* current = nullptr;
    for (QStringView line : QStringView(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // "[PV]" has its bracket at 3, so mid(1, 2) gives "PV"; text after the bracket is
            // ignored. Without a closing bracket the rest of the line is the name.
            const QString name = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed().toString();
            current = nullptr;
            for (auto& s : sections)
                if (s.Name.compare(name, Qt::CaseInsensitive) == 0)
                    current = &s;
            if (!current) {
                sections.push_back(TAccIniSection { name, {} });
                current = &sections.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Lines before the first section, lines with no "=" and lines with nothing before it are
        // passed over without an error.
        if (!current || eq <= 0)
            continue;
        // The value is everything after the first "=", "=" signs and all.
        current->Add(line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString());
    }
    return sections;
}

const TAccIniSection* AccFindSection(const std::vector<TAccIniSection>& sections, const QString& name)
{
    for (const auto& s : sections)
        if (s.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QString AccReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EUserError(QStringLiteral("The file \"%1\" could not be read: %2").arg(fileName, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

void AccSaveFile(const QString& fileName, const QByteArray& data)
{
    // Splitting through QFileInfo turns a bare file name into the current folder plus the name, as
    // SaveExportFile takes the two apart.
    const QFileInfo info(fileName);
    SaveExportFile(info.absolutePath(), info.fileName(), data);
}

} // namespace

void TTemplate::AddMap(const QString& aName, const TAccountMap& aAccounts)
{
    // Map names are compared exactly, case included, and have to be unique; a second map of the
    // same name would never be reached by FindMap.
    if (FindMap(aName))
        throw EDuplicateKey(aName);
    FMaps.emplace_back(aName, aAccounts);
}

void TTemplate::AddTasks(const std::vector<TTemplateTask>& aTasks)
{
    // Order matters: the document run works with the front task alone.
    FTasks.insert(FTasks.end(), aTasks.begin(), aTasks.end());
}

const TAccountMap* TTemplate::FindMap(const QString& aName) const
{
    for (const auto& [name, map] : FMaps)
        if (name == aName)
            return &map;
    return nullptr;
}

TAccountMap TTemplate::MapOf(const QString& aName) const
{
    // Returns a copy, and an empty map for an unknown name, so callers cannot tell a missing map
    // from an empty one.
    const TAccountMap* map = FindMap(aName);
    return map ? *map : TAccountMap();
}

QString TTemplate::AccountOf(const QString& aName, const QString& aPIType, const QString& aPICode) const
{
    const TAccountMap* map = FindMap(aName);
    if (!map)
        return QString();
    // The exact item is tried first, then its type. With "AL.MEAL=610-1" and "AL=610-0", item MEAL
    // gets 610-1 and any other item 610-0. An entry with an empty account also falls through to
    // the type. Keys are compared with case, and an empty result means that no account was found.
    const QString typeAndCode = aPIType + u'.' + aPICode;
    QString result;
    for (const auto& [key, account] : *map)
        if (key == typeAndCode) {
            result = account;
            break;
        }
    if (result.isEmpty())
        for (const auto& [key, account] : *map)
            if (key == aPIType) {
                result = account;
                break;
            }
    return result;
}

void TTemplate::LoadFromText(const QString& aText)
{
    // Loading replaces what the template held; nothing is merged with earlier maps or tasks.
    FMaps.clear();
    FTasks.clear();
    const std::vector<TAccIniSection> sections = AccParseIni(aText);
    const auto text = [](const TAccIniSection& s, const char* key) {
        const QString* v = s.Find(QLatin1String(key));
        return v ? *v : QString();
    };
    const auto flag = [&](const TAccIniSection& s, const char* key) { return text(s, key).toLower() == QLatin1String("true"); };
    for (const auto& s : sections) {
        // The presence of a "Map" key is what makes a section a task. The other sections count
        // only when a task names them, so a map that no task uses is not loaded and would not be
        // written back by ToText.
        if (!s.Find(QStringLiteral("Map")))
            continue;
        TTemplateTask task;
        task.Name = s.Name;
        task.Map = text(s, "Map");
        task.DocType = text(s, "DocType");
        task.GroupBy = text(s, "GroupBy");
        task.Merge = text(s, "Merge");
        task.ProjectInfo = text(s, "ProjectInfo");
        task.GenerateEmployerJE = flag(s, "GenerateEmployerJE");
        task.MultipleEmployerJE = flag(s, "MultipleEmployerJE");
        FTasks.push_back(task);
        // Tasks that name the same map share one copy. If the named section does not exist, an
        // empty map is stored under the name, so later look-ups give empty accounts instead of
        // failing here.
        if (!FindMap(task.Map)) {
            const TAccIniSection* map = AccFindSection(sections, task.Map);
            FMaps.emplace_back(task.Map, map ? map->Lines : TAccountMap());
        }
    }
}

QString TTemplate::ToText() const
{
    QString out;
    const auto section = [&](const QString& name, const std::vector<std::pair<QString, QString>>& lines) {
        out += u'[' + name + QStringLiteral("]\r\n");
        // Passing the lines through a section drops repeated keys in the same way as reading does,
        // so the text written holds just the entries a later load would keep.
        TAccIniSection written { name, {} };
        for (const auto& [k, v] : lines)
            written.Add(k, v);
        for (const auto& [k, v] : written.Lines)
            out += k + u'=' + v + QStringLiteral("\r\n");
        out += QStringLiteral("\r\n");
    };
    for (const auto& [name, map] : FMaps)
        section(name, map);
    const auto boolText = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    for (const auto& t : FTasks) {
        const QString values[] = { t.Map, t.DocType, t.GroupBy, t.Merge, t.ProjectInfo, boolText(t.GenerateEmployerJE),
            boolText(t.MultipleEmployerJE) };
        std::vector<std::pair<QString, QString>> lines;
        for (size_t i = 0; i < std::size(kAccTaskKeys); ++i)
            lines.emplace_back(QLatin1String(kAccTaskKeys[i]), values[i]);
        section(t.Name, lines);
    }
    return out;
}

void TTemplate::LoadFromFile(const QString& aFileName)
{
    LoadFromText(AccReadFile(aFileName));
}

void TTemplate::SaveToFile(const QString& aFileName) const
{
    AccSaveFile(aFileName, ToText().toUtf8());
}

// ---------------------------------------------------------------- chart

namespace {

const char kGLAccSignature[] = "?GL_ACC";

// Fields separated by commas outside double quotes, as written.
QStringList AccSplitCsv(QStringView line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (QChar c : line) {
        // The quotes stay in the field for AccUnquote to deal with. A doubled quote switches the
        // state twice and so leaves it unchanged: "A ""B"", C",D splits into two fields, the comma
        // before C being inside the quotes.
        if (c == u'"')
            quoted = !quoted;
        if (c == u',' && !quoted) {
            fields << field;
            field.clear();
        } else
            field += c;
    }
    // The last field has no comma after it and is added here; an empty line therefore gives one
    // empty field, not none.
    fields << field;
    return fields;
}

QString AccUnquote(const QString& field)
{
    const QString f = field.trimmed();
    // The length test matters for a lone quote, which both starts and ends with one and would
    // otherwise ask for a negative length. Spaces outside the quotes are dropped, those inside
    // kept.
    if (f.size() >= 2 && f.startsWith(u'"') && f.endsWith(u'"'))
        return f.mid(1, f.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return f;
}

QString AccQuote(const QString& text)
{
    return u'"' + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
}

} // namespace

TGL_ACC TGL_ACC::FromBytes(const QByteArray& aBytes)
{
    TGL_ACC r;
    QByteArray bytes = aBytes;
    // The signature is compared with the whole first line, so a byte order mark left in front
    // would make a good file look foreign.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    const QList<QStringView> lines = QStringView(text).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Text without the signature gives an empty chart and no error; callers see a chart with no
    // accounts.
    if (lines.isEmpty() || lines.first() != QLatin1String(kGLAccSignature))
        return r;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (line.startsWith(u';')) {
            // The value is all after the first "=": a company name may hold one.
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0)
                continue;
            // In ";Version=1" the "=" is at 8, so mid(1, 7) gives "Version". Header names are
            // matched exactly, and unknown ones are skipped.
            const QStringView name = line.mid(1, eq - 1);
            const QString value = line.mid(eq + 1).toString();
            if (name == QLatin1String("Version"))
                r.Version = value;
            else if (name == QLatin1String("CompanyName"))
                r.CompanyName = value;
            else if (name == QLatin1String("TimeStamp"))
                r.TimeStamp = QDateTime::fromString(value, Qt::ISODateWithMs).toUTC();
            continue;
        }
        const QStringList fields = AccSplitCsv(line);
        // A line that does not split into exactly two fields is skipped, which also takes care of
        // the empty piece after the last line break.
        if (fields.size() == 2)
            r.Accounts.push_back(TAccount { AccUnquote(fields[0]), AccUnquote(fields[1]) });
    }
    return r;
}

QByteArray TGL_ACC::ToBytes() const
{
    QString out = QLatin1String(kGLAccSignature) + QStringLiteral("\r\n");
    out += QStringLiteral(";Version=") + Version + QStringLiteral("\r\n");
    out += QStringLiteral(";CompanyName=") + CompanyName + QStringLiteral("\r\n");
    // An invalid time is written as an empty value, so the header line is present either way. The
    // time is written in UTC and converted to UTC again on reading.
    out += QStringLiteral(";TimeStamp=") + (TimeStamp.isValid() ? TimeStamp.toUTC().toString(Qt::ISODateWithMs) : QString())
        + QStringLiteral("\r\n");
    for (const auto& a : Accounts)
        out += AccQuote(a.Code) + u',' + AccQuote(a.Description) + QStringLiteral("\r\n");
    return out.toUtf8();
}

void TGL_ACC::SaveToFile(const QString& aFileName) const
{
    AccSaveFile(aFileName, ToBytes());
}

TGL_ACC TGL_ACC::LoadFromFile(const QString& aFileName)
{
    QFile file(aFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EUserError(QStringLiteral("The file \"%1\" could not be read: %2").arg(aFileName, file.errorString()));
    return FromBytes(file.readAll());
}

// ---------------------------------------------------------------- builders

// Named rather than anonymous: the builders' private states hold these.
namespace BuildSteps {

// The fields a line is matched on, compared one by one (never joined into
// one text, where "A.B"+"C" would meet "A"+"B.C").
struct TAccLineKey {
    QString A, B, C;
    bool operator==(const TAccLineKey&) const = default;
};
struct TAccLineKeyHash {
    // The multipliers make the place of a text count, so {X, Y} and {Y, X} normally land apart. A
    // clash does no harm to the result, since the map still compares the fields.
    size_t operator()(const TAccLineKey& k) const noexcept { return qHash(k.A) ^ (qHash(k.B) * 31) ^ (qHash(k.C) * 1009); }
};

bool AccIsEmployeeContribution(const QString& type)
{
    // For these types the account is looked up under the employee's contribution code instead of
    // the line's item code.
    return type == QLatin1String("EE") || type == QLatin1String("SE") || type == QLatin1String("PE") || type == QLatin1String("IE");
}

// The group of an employee under the task's grouping: code and description.
std::pair<QString, QString> AccGroupOf(const TEmployeePayroll& e, const TTemplateTask& t)
{
    // An empty grouping means one group per employee.
    const QString g = t.GroupBy.isEmpty() ? QStringLiteral("Employee") : t.GroupBy;
    const auto is = [&](const char* name) { return g.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Employee"))
        return { e.Employee, e.Name };
    if (is("Branch"))
        return { e.Branch, e.BranchDesc };
    if (is("Department"))
        return { e.Department, e.DepartmentDesc };
    if (is("HRGroup"))
        return { e.HRGroup, e.HRGroupDesc };
    if (is("Category"))
        return { e.Category, e.CategoryDesc };
    // An unknown grouping gives an empty code, which puts every employee into the same group.
    return {};
}

QString AccProjectOf(const QString& project, const QString& job, const QString& task, const TTemplateTask& t)
{
    if (t.ProjectInfo.compare(QLatin1String("Project"), Qt::CaseInsensitive) == 0)
        return project;
    if (t.ProjectInfo.compare(QLatin1String("Job"), Qt::CaseInsensitive) == 0)
        return job;
    if (t.ProjectInfo.compare(QLatin1String("Task"), Qt::CaseInsensitive) == 0)
        return task;
    // An empty or unknown setting gives no project. The callers that build line keys test whether
    // ProjectInfo is empty, so with an unknown value the project takes part in the key but is the
    // same empty text throughout.
    return QString();
}

// A document's lines with the two look-ups the rules make, kept beside the
// lines so that a document fed by many employees is never searched line by
// line.
template <class TDetail>
struct TAccLines {
    // Points at the vector inside a document that a shared_ptr holds, so it stays good while the
    // list of documents grows. The maps below keep positions and not pointers, because this vector
    // moves its lines as it grows. Once the lines are sorted those positions no longer fit.
    std::vector<TDetail>* Lines = nullptr;
    std::unordered_map<TAccLineKey, size_t, TAccLineKeyHash> Items;         // merged item lines
    std::unordered_map<TAccLineKey, size_t, TAccLineKeyHash> Contributions; // type and account

    TDetail& Append(int piseq, const QString& pitype, const QString& picode, const QString& project, const QString& code,
        const QString& description)
    {
        TDetail d;
        d.piseq = piseq;
        d.pitype = pitype;
        d.picode = picode;
        d.project = project;
        d.code = code;
        d.description = description;
        Lines->push_back(std::move(d));
        // The reference holds only until the next Append; callers add the amount to it at once.
        return Lines->back();
    }
};

// The item-line and contribution-line rules over one document; describe
// turns the line's text W into the document line's description.
template <class TDetail, class TDescribe>
void AccAddEmployeeLine(TAccLines<TDetail>& doc, const TTran& l, const QString& p, const QString& contrib, const TTemplate& tpl,
    const TTemplateTask& t, TDescribe describe)
{
    // A zero amount adds no line, so a document whose amounts are all zero stays without lines and
    // is left out by Finish.
    if (l.Amount.IsZero())
        return;
    const bool projectInfo = !t.ProjectInfo.isEmpty();
    if (AccIsEmployeeContribution(l.PIType)) {
        // The account follows the employee's contribution code; these lines
        // merge whatever the task says.
        const QString a = tpl.AccountOf(t.Map, l.PIType, contrib);
        // Keyed on the account and not on the contribution code: two employees with different
        // codes that lead to one account share a line, while codes that lead to two accounts give
        // two lines.
        const TAccLineKey key { l.PIType, a, projectInfo ? p : QString() };
        const auto found = doc.Contributions.find(key);
        if (found != doc.Contributions.end()) {
            (*doc.Lines)[found->second].Add(l.Amount);
            return;
        }
        // The size before the append is the position the new line will take, so this has to come
        // before Append.
        doc.Contributions.emplace(key, doc.Lines->size());
        doc.Append(l.PISeq, l.PIType, QString(), p, a, describe(l.DefaultDesc)).Add(l.Amount);
        return;
    }
    const bool mergeCode = t.Merge == QLatin1String("PICode");
    // The item code survives when each employee is its own group by default, or when merging by
    // code. Otherwise it is blank, so with GroupBy "Branch" and no merge a line of type AL gets
    // the account of "AL" even if the map also has "AL.MEAL".
    const QString c = (t.GroupBy.isEmpty() || mergeCode) ? l.PICode : QString();
    // With "PICode", lines merge per type and code. Any other non-empty Merge leaves the code out
    // of the key: items MEAL and FUEL of type AL then become one line, which keeps the code and
    // account of the first one met.
    const TAccLineKey key { l.PIType, mergeCode ? c : QString(), projectInfo ? p : QString() };
    if (!t.Merge.isEmpty()) {
        const auto found = doc.Items.find(key);
        if (found != doc.Items.end()) {
            (*doc.Lines)[found->second].Add(l.Amount);
            return;
        }
    }
    // An unmerged line keeps its own text, a line merged by code takes the item's text, and a
    // wider merge, covering several items, falls back to the type's default text.
    QString w = t.Merge.isEmpty() ? l.Desc : (mergeCode ? l.PIDesc : QString());
    if (w.isEmpty())
        w = l.DefaultDesc;
    if (!t.Merge.isEmpty())
        doc.Items.emplace(key, doc.Lines->size());
    doc.Append(l.PISeq, l.PIType, c, p, tpl.AccountOf(t.Map, l.PIType, c), describe(w)).Add(l.Amount);
}

// A line's description: its parts that say something, joined by " - " (an
// account without a name in the chart leads with nothing, not a dash).
QString AccDescription(std::initializer_list<QString> parts)
{
    QStringList said;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            said << part.trimmed();
    return said.join(QStringLiteral(" - "));
}

// By piseq, then picode; lines equal in both keep the order they came in.
template <class TDetail>
void AccSortByCode(std::vector<TDetail>& lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const TDetail& a, const TDetail& b) {
        if (a.piseq != b.piseq)
            return a.piseq < b.piseq;
        return a.picode < b.picode;
    });
}

} // namespace BuildSteps

using namespace BuildSteps;

std::vector<TDocPtr> TEmployeePayroll_To_Doc::GetDocs()
{
    // Sorting happens here, after the last employee, because it makes the positions kept by the
    // builder useless; Process must not follow.
    SortLines();
    return FDocs;
}

// ---- vouchers

struct TEmployeePayroll_To_PV::TState {
    QHash<QString, QString> Chart; // account -> description
    // Payment method, group code and project together choose the voucher. The value is a position
    // that is good for both FDocs and Lines.
    std::map<std::tuple<QString, QString, QString>, size_t> Keys;
    std::vector<TAccLines<TPV_Detail>> Lines;
};

TEmployeePayroll_To_PV::TEmployeePayroll_To_PV(TDateTime aDocDate, const TTemplate& aTemplate, const QByteArray& aGLAcc)
    : TEmployeePayroll_To_Doc(aDocDate, aTemplate), FState(std::make_unique<TState>())
{
    for (const auto& a : TGL_ACC::FromBytes(aGLAcc).Accounts) {
        // An account listed twice stops the construction, as its description would be ambiguous.
        if (FState->Chart.contains(a.Code))
            throw EDuplicateKey(a.Code);
        FState->Chart.insert(a.Code, a.Description);
    }
}

TEmployeePayroll_To_PV::~TEmployeePayroll_To_PV() = default;

void TEmployeePayroll_To_PV::Process(const TEmployeePayroll& e, const TTemplateTask& t)
{
    // The employee's own project chooses the voucher, while each line below is given the project
    // of its own transaction.
    const QString p0 = AccProjectOf(e.Project, e.Job, e.Task, t);
    const auto [groupCode, groupDesc] = AccGroupOf(e, t);
    const auto key = std::make_tuple(e.PaymentMethod, groupCode, p0);
    auto found = FState->Keys.find(key);
    if (found == FState->Keys.end()) {
        auto pv = std::make_shared<TPV>();
        pv->docdate = FDocDate;
        pv->description = groupDesc;
        pv->description2 = e.Description;
        pv->paymentmethod = FTemplate.AccountOf(t.Map, QStringLiteral("PM"), e.PaymentMethod);
        pv->paymentmethodcode = e.PaymentMethod;
        pv->project = p0;
        FDocs.push_back(pv);
        // Has to go along with the push to FDocs just above: one index serves both lists.
        FState->Lines.push_back(TAccLines<TPV_Detail> { &pv->sdsdocdetail, {}, {} });
        found = FState->Keys.emplace(key, FDocs.size() - 1).first;
    }
    const auto& pv = static_cast<const TPV&>(*FDocs[found->second]);
    // An account absent from the chart gives an empty text, which AccDescription leaves out.
    const QString k = FState->Chart.value(pv.paymentmethod);
    const auto describe = [&](const QString& w) { return AccDescription({ k, pv.description, w }); };
    for (const TTran& l : e.EmployeeTrans)
        AccAddEmployeeLine(FState->Lines[found->second], l, AccProjectOf(l.Project, l.Job, l.Task, t), e.Contrib, FTemplate, t, describe);
}

void TEmployeePayroll_To_PV::SortLines()
{
    for (auto& d : FState->Lines)
        AccSortByCode(*d.Lines);
}

// ---- employee journal entries

struct TEmployeePayroll_To_Employee_JE::TState {
    // Keyed by group code alone, so employees paid by different methods or on different projects
    // share an entry; project then separates lines, not documents.
    std::unordered_map<QString, size_t> Keys;
    std::vector<TAccLines<TJE_Detail>> Lines;
};

TEmployeePayroll_To_Employee_JE::TEmployeePayroll_To_Employee_JE(TDateTime aDocDate, const TTemplate& aTemplate)
    : TEmployeePayroll_To_Doc(aDocDate, aTemplate), FState(std::make_unique<TState>())
{
}

TEmployeePayroll_To_Employee_JE::~TEmployeePayroll_To_Employee_JE() = default;

void TEmployeePayroll_To_Employee_JE::Process(const TEmployeePayroll& e, const TTemplateTask& t)
{
    const auto [groupCode, groupDesc] = AccGroupOf(e, t);
    auto found = FState->Keys.find(groupCode);
    if (found == FState->Keys.end()) {
        auto je = std::make_shared<TJE>();
        je->docdate = FDocDate;
        // Taken from the employee who opens the entry; later members of the group do not change
        // it.
        je->description = AccDescription({ groupDesc, e.Description });
        FDocs.push_back(je);
        FState->Lines.push_back(TAccLines<TJE_Detail> { &je->sdsdocdetail, {}, {} });
        found = FState->Keys.emplace(groupCode, FDocs.size() - 1).first;
    }
    const QString& text = static_cast<const TJE&>(*FDocs[found->second]).description;
    const auto describe = [&](const QString& w) { return AccDescription({ text, w }); };
    auto& doc = FState->Lines[found->second];
    for (const TTran& l : e.EmployeeTrans)
        AccAddEmployeeLine(doc, l, AccProjectOf(l.Project, l.Job, l.Task, t), e.Contrib, FTemplate, t, describe);
    // The net pay closes the entry as a credit to the payment method's
    // account, last of all lines.
    const TTran netPay(INT_MAX, QStringLiteral("PM"), e.PaymentMethod, LoadResString(rc_PaymentMethod), e.PaymentMethodDesc, QString(), e.Project,
        e.Job, e.Task, -e.NetPay);
    // Net pay goes through the same rules as the other lines: a zero is skipped, and it merges
    // under the task's setting. A net pay of 2670 arrives as -2670 and becomes a credit of 2670; a
    // negative net pay becomes a debit.
    AccAddEmployeeLine(doc, netPay, AccProjectOf(e.Project, e.Job, e.Task, t), e.Contrib, FTemplate, t, describe);
}

void TEmployeePayroll_To_Employee_JE::SortLines()
{
    for (auto& d : FState->Lines)
        AccSortByCode(*d.Lines);
}

// ---- employer journal entries

struct TMY_EmployeePayroll_To_Employer_JE::TState {
    std::unordered_map<QString, size_t> Keys;
    std::vector<TAccLines<TJE_Detail>> Lines;
};

TMY_EmployeePayroll_To_Employer_JE::TMY_EmployeePayroll_To_Employer_JE(TDateTime aDocDate, const TTemplate& aTemplate)
    : TEmployeePayroll_To_Doc(aDocDate, aTemplate), FState(std::make_unique<TState>())
{
}

TMY_EmployeePayroll_To_Employer_JE::~TMY_EmployeePayroll_To_Employer_JE() = default;

void TMY_EmployeePayroll_To_Employer_JE::Process(const TEmployeePayroll& e, const TTemplateTask& t)
{
    // One entry for all employees unless each group asks for its own.
    static const QString kOneForAll = QStringLiteral("123456");
    const auto [groupCode, groupDesc] = AccGroupOf(e, t);
    const QString key = t.MultipleEmployerJE ? groupCode : kOneForAll;
    QString b = FormatResString(rc_AccrualOf, { e.Description });
    if (key != kOneForAll)
        b = AccDescription({ groupDesc, b });
    auto found = FState->Keys.find(key);
    if (found == FState->Keys.end()) {
        auto je = std::make_shared<TJE>();
        je->docdate = FDocDate;
        je->description = AccDescription({ b, LoadResString(rc_EmployerEPFSOCSOEISHRDF) });
        FDocs.push_back(je);
        FState->Lines.push_back(TAccLines<TJE_Detail> { &je->sdsdocdetail, {}, {} });
        found = FState->Keys.emplace(key, FDocs.size() - 1).first;
    }
    auto& doc = FState->Lines[found->second];
    const bool projectInfo = !t.ProjectInfo.isEmpty();
    const auto post = [&](const TTran& l, const QString& type, Currency amount, const QString& p, const QString& text) {
        if (amount.IsZero())
            return;
        // The expense and the liability are both looked up under the employee's contribution code,
        // each with its own type.
        const QString a = FTemplate.AccountOf(t.Map, type, e.Contrib);
        const TAccLineKey k { type, a, projectInfo ? p : QString() };
        const auto at = doc.Contributions.find(k);
        if (at != doc.Contributions.end()) {
            (*doc.Lines)[at->second].Add(amount);
            return;
        }
        doc.Contributions.emplace(k, doc.Lines->size());
        doc.Append(l.PISeq, type, QString(), p, a, text).Add(amount);
    };
    for (const TTran& l : e.EmployerTrans) {
        const QString p = AccProjectOf(l.Project, l.Job, l.Task, t);
        const QString text = AccDescription({ b, l.DefaultDesc });
        // Names the type that takes the other side. An ER line of 100 debits the ER account with
        // 100 and credits the EE account with 100, so the pair balances. Other types leave this
        // empty and post a single line.
        QString liability;
        if (l.PIType == QLatin1String("ER"))
            liability = QStringLiteral("EE");
        else if (l.PIType == QLatin1String("SR"))
            liability = QStringLiteral("SE");
        else if (l.PIType == QLatin1String("IR"))
            liability = QStringLiteral("IE");
        else if (l.PIType == QLatin1String("HR"))
            liability = QStringLiteral("HA");
        post(l, l.PIType, l.Amount, p, text);
        if (!liability.isEmpty())
            post(l, liability, -l.Amount, p, text);
    }
}

void TMY_EmployeePayroll_To_Employer_JE::SortLines()
{
    // Each expense line (ER, SR, IR, HR) before its liability line (EE, SE,
    // IE, HA): by piseq, then type descending.
    for (auto& d : FState->Lines)
        std::stable_sort(d.Lines->begin(), d.Lines->end(), [](const TJE_Detail& a, const TJE_Detail& b) {
            if (a.piseq != b.piseq)
                return a.piseq < b.piseq;
            // Both lines of a pair carry the same sequence, so the type decides, and descending
            // order puts ER before EE, SR before SE, IR before IE and HR before HA.
            return b.pitype < a.pitype;
        });
}

IEmployeePayroll_To_DocPtr TMY_EmployeePayroll_To_Employer_JE_Factory::New(TDateTime aDocDate, const TTemplate& aTemplate)
{
    return std::make_shared<TMY_EmployeePayroll_To_Employer_JE>(aDocDate, aTemplate);
}

IEmployeePayroll_To_Doc_FactoryPtr TEmployeePayroll_To_Employer_JE_FactoryCatalog::New(const QString&)
{
    // The country is not read: each call gives the same factory.
    return std::make_shared<TMY_EmployeePayroll_To_Employer_JE_Factory>();
}

// ---- a run's documents

struct TEmployeePayroll_To_Docs::TBuilders {
    std::shared_ptr<TEmployeePayroll_To_PV> Vouchers;
    std::shared_ptr<TEmployeePayroll_To_Employee_JE> Entries;
    // Held by its interface, because the factory catalog decides the class.
    IEmployeePayroll_To_DocPtr Employer;
};

TEmployeePayroll_To_Docs::TEmployeePayroll_To_Docs(QString aCountry, TDateTime aDocDate, const std::vector<TEmployeePayroll>& aPayrolls,
    const TTemplate& aTemplate, QByteArray aGLAcc)
    : FCountry(std::move(aCountry)), FDocDate(aDocDate), FPayrolls(&aPayrolls), FTemplate(aTemplate), FGLAcc(std::move(aGLAcc))
{
}

TEmployeePayroll_To_Docs::TEmployeePayroll_To_Docs(QString aCountry, TDateTime aDocDate, const TTemplate& aTemplate, QByteArray aGLAcc)
    : FCountry(std::move(aCountry)), FDocDate(aDocDate), FTemplate(aTemplate), FGLAcc(std::move(aGLAcc))
{
}

TEmployeePayroll_To_Docs::~TEmployeePayroll_To_Docs() = default;

void TEmployeePayroll_To_Docs::Process()
{
    TESSALY_ASSERT(FPayrolls, "Documents built by batches are finished, not processed");
    // Drops anything left from earlier batches, so that Process covers exactly the payrolls given
    // to the constructor.
    FBuilders.reset();
    Add(*FPayrolls);
    Finish();
}

void TEmployeePayroll_To_Docs::Add(const std::vector<TEmployeePayroll>& aPayrolls)
{
    TESSALY_ASSERT(!FTemplate.GetTasks().empty(), "A posting template without a task");
    const TTemplateTask& task = FTemplate.GetTasks().front();
    // The builders are made with the first batch and kept for the next, so employees in different
    // batches still meet in the same documents and merged lines.
    if (!FBuilders) {
        FBuilders = std::make_unique<TBuilders>();
        FBuilders->Vouchers = std::make_shared<TEmployeePayroll_To_PV>(FDocDate, FTemplate, FGLAcc);
        FBuilders->Entries = std::make_shared<TEmployeePayroll_To_Employee_JE>(FDocDate, FTemplate);
        FBuilders->Employer = TEmployeePayroll_To_Employer_JE_FactoryCatalog::New(FCountry)->New(FDocDate, FTemplate);
    }
    // Compared exactly: any document type other than "PV" gives journal entries. The employer's
    // entry is a separate matter, decided by GenerateEmployerJE in both cases.
    const bool pv = task.DocType == QLatin1String("PV");
    for (const TEmployeePayroll& e : aPayrolls) {
        if (pv)
            FBuilders->Vouchers->Process(e, task);
        else
            FBuilders->Entries->Process(e, task);
        if (task.GenerateEmployerJE)
            FBuilders->Employer->Process(e, task);
    }
}

void TEmployeePayroll_To_Docs::Finish()
{
    // With no batch added, an empty one creates the builders, so the run ends with an empty list
    // while the check for a task still applies.
    if (!FBuilders)
        Add({});
    FDocs.clear();
    // This order is the order of the result: vouchers, employee entries, employer entries. GetDocs
    // sorts each builder's lines on the way.
    for (const IEmployeePayroll_To_DocPtr& builder :
        { IEmployeePayroll_To_DocPtr(FBuilders->Vouchers), IEmployeePayroll_To_DocPtr(FBuilders->Entries), FBuilders->Employer })
        for (const TDocPtr& d : builder->GetDocs())
            if (d->GetDetailCount() > 0)
                FDocs.push_back(d);
    // The sorted builders cannot take more employees; a later Add starts afresh with new ones.
    FBuilders.reset();
}

} // namespace Accounting
