#include "Report.Template.h"

#include <QtXml/QDomDocument>
#include <atomic>
#include <map>
#include <mutex>

#include "Options.h"

namespace {
qreal TemplateNumber(const QDomElement& e, const char* name, qreal fallback = 0)
{
    const QString text = e.attribute(QLatin1String(name));
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    const qreal v = text.toDouble(&ok);
    if (!ok)
        throw EReportTemplateError(QStringLiteral("Report template: \"%1\" of <%2> on line %3 is not a number")
                                       .arg(QLatin1String(name), e.tagName())
                                       .arg(e.lineNumber()));
    return v;
}

bool TemplateFlag(const QDomElement& e, const char* name)
{
    return e.attribute(QLatin1String(name)).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A flag that, when absent, is its band's.
std::optional<bool> TemplateOptionalFlag(const QDomElement& e, const char* name)
{
    if (!e.hasAttribute(QLatin1String(name)))
        return std::nullopt;
    return TemplateFlag(e, name);
}

TReportPair TemplatePair(const QDomElement& e)
{
    const QString field = e.attribute(QStringLiteral("field"));
    if (!field.contains(u'.'))
        throw EReportTemplateError(QStringLiteral("Report template: field \"%1\" on line %2 names no dataset").arg(field).arg(e.lineNumber()));
    return { e.attribute(QStringLiteral("caption")), field, TemplateOptionalFlag(e, "negate"), TemplateOptionalFlag(e, "skipZero") };
}

TReportList TemplateList(const QDomElement& e)
{
    TReportList list;
    list.X = TemplateNumber(e, "x");
    list.W = TemplateNumber(e, "w");
    list.Negate = TemplateOptionalFlag(e, "negate");
    for (QDomElement p = e.firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
        if (p.tagName() == QLatin1String("pair"))
            list.Pairs.push_back(TemplatePair(p));
        else if (p.tagName() == QLatin1String("rows")) {
            TReportPair rows = TemplatePair(p);
            rows.RowsDataSet = p.attribute(QStringLiteral("dataset"));
            rows.CaptionField = p.attribute(QStringLiteral("captionField"));
            if (rows.RowsDataSet.isEmpty() || !rows.CaptionField.startsWith(rows.RowsDataSet + u'.') || !rows.Field.startsWith(rows.RowsDataSet + u'.'))
                throw EReportTemplateError(
                    QStringLiteral("Report template: the rows on line %1 take their caption and amount from their own dataset").arg(p.lineNumber()));
            list.Pairs.push_back(rows);
        } else if (p.tagName() == QLatin1String("total"))
            list.Totals.push_back(TemplatePair(p));
        else
            throw EReportTemplateError(QStringLiteral("Report template: unknown item <%1> of a list on line %2").arg(p.tagName()).arg(p.lineNumber()));
    }
    return list;
}

TReportItem TemplateItem(const QDomElement& e)
{
    TReportItem item;
    const QString tag = e.tagName();
    if (tag == QLatin1String("line")) {
        item.ItemKind = TReportItem::Kind::Line;
        item.X = TemplateNumber(e, "x1");
        item.Y = TemplateNumber(e, "y1");
        item.W = TemplateNumber(e, "x2");
        item.H = TemplateNumber(e, "y2");
        return item;
    }
    if (tag != QLatin1String("text") && tag != QLatin1String("box") && tag != QLatin1String("image"))
        throw EReportTemplateError(QStringLiteral("Report template: unknown item <%1> on line %2").arg(tag).arg(e.lineNumber()));
    item.ItemKind = tag == QLatin1String("box") ? TReportItem::Kind::Box
        : tag == QLatin1String("image")         ? TReportItem::Kind::Image
                                                : TReportItem::Kind::Text;
    item.X = TemplateNumber(e, "x");
    item.Y = TemplateNumber(e, "y");
    item.W = TemplateNumber(e, "w");
    item.H = TemplateNumber(e, "h");
    item.Text = e.text();
    item.Field = e.attribute(QStringLiteral("field"));
    item.Display = e.attribute(QStringLiteral("display"));
    item.Pattern = TDisplayFormat::Pattern(e.attribute(QStringLiteral("pattern")));
    item.Size = TemplateNumber(e, "size");
    item.Bold = TemplateFlag(e, "bold");
    // negate="@Dataset.Field": the sign turned where the data says so (a
    // listing of deductions).
    if (const QString negate = e.attribute(QStringLiteral("negate")); negate.startsWith(u'@')) {
        item.NegateField = negate.mid(1);
        if (!item.NegateField.contains(u'.'))
            throw EReportTemplateError(QStringLiteral("Report template: negate \"%1\" on line %2 names no dataset").arg(negate).arg(e.lineNumber()));
    } else
        item.Negate = TemplateFlag(e, "negate");
    item.Wrap = TemplateFlag(e, "wrap");
    item.Mask = int(TemplateNumber(e, "mask"));
    item.Code = TemplateFlag(e, "code");
    for (const QString& pair : e.attribute(QStringLiteral("map")).split(u';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq <= 0)
            throw EReportTemplateError(QStringLiteral("Report template: the map on line %1 has \"%2\", not code=words").arg(e.lineNumber()).arg(pair));
        item.Map.emplace_back(pair.left(eq).trimmed(), pair.mid(eq + 1).trimmed());
    }
    const QString aggregate = e.attribute(QStringLiteral("aggregate"));
    if (aggregate == QLatin1String("sum"))
        item.Total = TReportItem::Aggregate::Sum;
    else if (aggregate == QLatin1String("count"))
        item.Total = TReportItem::Aggregate::Count;
    else if (!aggregate.isEmpty())
        throw EReportTemplateError(QStringLiteral("Report template: aggregate \"%1\" on line %2 is neither sum nor count").arg(aggregate).arg(e.lineNumber()));
    if (item.Total != TReportItem::Aggregate::None && item.Field.isEmpty())
        throw EReportTemplateError(QStringLiteral("Report template: the total on line %1 names no field").arg(e.lineNumber()));
    const QString align = e.attribute(QStringLiteral("align"));
    item.Align = align == QLatin1String("right") ? Qt::AlignRight : align == QLatin1String("center") ? Qt::AlignHCenter : Qt::AlignLeft;
    if (item.ItemKind == TReportItem::Kind::Image && item.Field.isEmpty())
        throw EReportTemplateError(QStringLiteral("Report template: the image on line %1 names no field").arg(e.lineNumber()));
    if (!item.Field.isEmpty() && !item.Field.contains(u'.'))
        throw EReportTemplateError(QStringLiteral("Report template: field \"%1\" on line %2 names no dataset").arg(item.Field).arg(e.lineNumber()));
    return item;
}

struct TReportTemplateStore {
    std::mutex Lock;
    // A group's templates, the first the one printed unless another is chosen.
    std::map<QString, std::vector<QString>> Texts;
    std::atomic<QString (*)(const QString&)> CodeText = nullptr;
};
TReportTemplateStore& ReportTemplateStore()
{
    static TReportTemplateStore s;
    return s;
}
} // namespace

QSizeF TReportTemplate::PageMm() const
{
    const QSizeF upright = PageSize.compare(QLatin1String("Letter"), Qt::CaseInsensitive) == 0 ? QSizeF(215.9, 279.4) : QSizeF(210, 297);
    return Landscape ? upright.transposed() : upright;
}

TReportTemplate TReportTemplate::Parse(const QString& xml)
{
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(xml, &message, &line, &column))
        throw EReportTemplateError(QStringLiteral("Report template: %1 on line %2").arg(message).arg(line));
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("report"))
        throw EReportTemplateError(QStringLiteral("Report template: the root element is <%1>, not <report>").arg(root.tagName()));
    TReportTemplate t;
    t.Name = root.attribute(QStringLiteral("name"));
    t.Caption = root.attribute(QStringLiteral("caption"), t.Name);
    t.PageSize = root.attribute(QStringLiteral("page"), t.PageSize);
    const QString orientation = root.attribute(QStringLiteral("orientation"), QStringLiteral("portrait"));
    if (orientation.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
        t.Landscape = true;
    else if (orientation.compare(QLatin1String("portrait"), Qt::CaseInsensitive) != 0)
        throw EReportTemplateError(QStringLiteral("Report template: orientation \"%1\" is neither portrait nor landscape").arg(orientation));
    t.Margin = TemplateNumber(root, "margin", t.Margin);
    t.Font = root.attribute(QStringLiteral("font"), t.Font);
    t.FontSize = TemplateNumber(root, "size", t.FontSize);
    t.Master = root.attribute(QStringLiteral("master"), t.Master);
    t.PagePerRecord = TemplateFlag(root, "pagePerRecord");
    t.BatchName = root.attribute(QStringLiteral("batchName"));
    t.Empty = root.attribute(QStringLiteral("empty"));
    t.ColumnPrefix = root.attribute(QStringLiteral("columns"));
    t.ColumnHeader = root.attribute(QStringLiteral("columnHeader"), QStringLiteral("Header"));
    t.ColumnX = TemplateNumber(root, "columnX");
    t.ColumnWidth = TemplateNumber(root, "columnWidth", t.ColumnWidth);
    if (t.ColumnWidth <= 0)
        throw EReportTemplateError(QStringLiteral("Report template: columnWidth must be more than 0"));
    t.ColumnDisplay = root.attribute(QStringLiteral("columnDisplay"));
    for (QDomElement b = root.firstChildElement(QStringLiteral("band")); !b.isNull(); b = b.nextSiblingElement(QStringLiteral("band"))) {
        TReportBand band;
        static const std::pair<const char*, TReportBand::Kind> kinds[] = { { "page", TReportBand::Kind::Page },
            { "master", TReportBand::Kind::Master }, { "detail", TReportBand::Kind::Detail }, { "pairs", TReportBand::Kind::Pairs },
            { "lists", TReportBand::Kind::Lists }, { "footer", TReportBand::Kind::Footer }, { "groupHeader", TReportBand::Kind::GroupHeader },
            { "groupFooter", TReportBand::Kind::GroupFooter }, { "summary", TReportBand::Kind::Summary },
            { "columnHeader", TReportBand::Kind::ColumnHeader }, { "columns", TReportBand::Kind::Columns },
            { "detailFooter", TReportBand::Kind::DetailFooter } };
        const QString kind = b.attribute(QStringLiteral("kind"));
        bool known = false;
        for (const auto& [name, k] : kinds)
            if (kind == QLatin1String(name)) {
                band.BandKind = k;
                known = true;
            }
        if (!known)
            throw EReportTemplateError(QStringLiteral("Report template: unknown band kind \"%1\" on line %2").arg(kind).arg(b.lineNumber()));
        band.DataSet = b.attribute(QStringLiteral("dataset"));
        if ((band.BandKind == TReportBand::Kind::Detail || band.BandKind == TReportBand::Kind::DetailFooter) && band.DataSet.isEmpty())
            throw EReportTemplateError(QStringLiteral("Report template: the detail band on line %1 names no dataset").arg(b.lineNumber()));
        band.GroupField = b.attribute(QStringLiteral("field"));
        band.RowField = b.attribute(QStringLiteral("where"));
        if (!band.RowField.isEmpty()) {
            if (!band.RowField.startsWith(band.DataSet + u'.') || !b.hasAttribute(QStringLiteral("from")) || !b.hasAttribute(QStringLiteral("to")))
                throw EReportTemplateError(
                    QStringLiteral("Report template: the band on line %1 picks its rows by a field of another dataset or without bounds").arg(b.lineNumber()));
            band.RowFrom = int64_t(TemplateNumber(b, "from"));
            band.RowTo = int64_t(TemplateNumber(b, "to"));
        }
        if ((band.BandKind == TReportBand::Kind::GroupHeader || band.BandKind == TReportBand::Kind::GroupFooter) && !band.GroupField.contains(u'.'))
            throw EReportTemplateError(QStringLiteral("Report template: the group band on line %1 names no field").arg(b.lineNumber()));
        if ((band.BandKind == TReportBand::Kind::ColumnHeader || band.BandKind == TReportBand::Kind::Columns) && t.ColumnPrefix.isEmpty())
            throw EReportTemplateError(QStringLiteral("Report template: the column band on line %1 is in a report without columns").arg(b.lineNumber()));
        band.Height = TemplateNumber(b, "height");
        band.Columns = std::max(1, int(TemplateNumber(b, "columns", 2)));
        band.SkipZero = TemplateFlag(b, "skipZero");
        band.Negate = TemplateFlag(b, "negate");
        band.Display = b.attribute(QStringLiteral("display"));
        for (QDomElement e = b.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QLatin1String("pair"))
                band.Pairs.push_back(TemplatePair(e));
            else if (e.tagName() == QLatin1String("list"))
                band.Lists.push_back(TemplateList(e));
            else
                band.Items.push_back(TemplateItem(e));
        }
        t.Bands.push_back(std::move(band));
    }
    return t;
}

namespace {
// A group's templates, in the order they were filed (read outside the
// store's lock).
std::vector<TReportTemplate> GroupTemplates(const QString& reportID)
{
    std::vector<QString> texts;
    {
        auto& s = ReportTemplateStore();
        std::lock_guard g(s.Lock);
        if (const auto it = s.Texts.find(reportID.toUpper()); it != s.Texts.end())
            texts = it->second;
    }
    std::vector<TReportTemplate> templates;
    for (const QString& text : texts)
        templates.push_back(TReportTemplate::Parse(text));
    return templates;
}
} // namespace

void TReportTemplates::Register(const QString& reportID, const QString& xml)
{
    TReportTemplate::Parse(xml); // a broken template fails where it is shipped, not when printed
    auto& s = ReportTemplateStore();
    std::lock_guard g(s.Lock);
    s.Texts[reportID.toUpper()] = { xml };
}

void TReportTemplates::RegisterMore(const QString& reportID, const QString& xml)
{
    const TReportTemplate parsed = TReportTemplate::Parse(xml);
    auto& s = ReportTemplateStore();
    std::lock_guard g(s.Lock);
    std::vector<QString>& texts = s.Texts[reportID.toUpper()];
    for (const QString& text : texts)
        if (TReportTemplate::Parse(text).Name == parsed.Name)
            throw EReportTemplateError(QStringLiteral("Report template %1 is filed under %2 already").arg(parsed.Name, reportID));
    texts.push_back(xml);
}

void TReportTemplates::UnRegister(const QString& reportID)
{
    auto& s = ReportTemplateStore();
    std::lock_guard g(s.Lock);
    s.Texts.erase(reportID.toUpper());
}

bool TReportTemplates::Contains(const QString& reportID)
{
    auto& s = ReportTemplateStore();
    std::lock_guard g(s.Lock);
    return s.Texts.count(reportID.toUpper()) != 0;
}

QStringList TReportTemplates::Names(const QString& reportID)
{
    QStringList names;
    for (const TReportTemplate& t : GroupTemplates(reportID))
        names << t.Name;
    return names;
}

QStringList TReportTemplates::Captions(const QString& reportID)
{
    QStringList captions;
    for (const TReportTemplate& t : GroupTemplates(reportID))
        captions << t.Caption;
    return captions;
}

TReportTemplate TReportTemplates::Get(const QString& reportID, const QString& name)
{
    for (TReportTemplate& t : GroupTemplates(reportID))
        if (t.Name == name)
            return std::move(t);
    throw EReportTemplateError(QStringLiteral("No report template %1 is filed under %2").arg(name, reportID));
}

TReportTemplate TReportTemplates::Get(const QString& reportID)
{
    QString text;
    {
        auto& s = ReportTemplateStore();
        std::lock_guard g(s.Lock);
        const auto it = s.Texts.find(reportID.toUpper());
        if (it == s.Texts.end() || it->second.empty())
            throw EReportTemplateError(QStringLiteral("No report template is filed under %1").arg(reportID));
        text = it->second.front();
    }
    return TReportTemplate::Parse(text);
}

void TReportTemplates::SetCodeText(QString (*text)(const QString& code)) { ReportTemplateStore().CodeText = text; }

QString TReportTemplates::CodeText(const QString& code)
{
    const auto text = ReportTemplateStore().CodeText.load();
    return text ? text(code) : code;
}
