/*
 * Serves the rows of a dataset or a business object to Qt views as a table with formatted texts,
 * check boxes, sorting, filtering and footers. TGridModel does this over source rows and fields
 * that its subclasses read and write; FOrder lists the source rows in view order, and FFields
 * holds the field behind each column. Texts go from SourceValue through FormatCell. Edits go from
 * setData through SetValue to SourceSetValue, after which SourceRowChanged tells the views and the
 * footers. SetColumns must run before cells can be read, and rows added or removed in the source
 * show up after a Refresh.
 */
#include "Grid.Model.h"

#include "Grid.Editors.h"

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>
#include <algorithm>

#include "DB.FieldDefs.h"
#include "Dialog.Service.h"
#include "Edit.Mask.h"
#include "Errors.h"
#include "Format.h"
#include "Options.h"
#include "ValueFormat.h"

namespace {

// The side of a picture's thumbnail in its cell, in pixels: within a row of
// text.
constexpr int kGridPictureSize = 18;

bool GridIsNumberType(TFieldType t)
{
    switch (t) {
    case TFieldType::SmallInt:
    case TFieldType::Integer:
    case TFieldType::BigInt:
    case TFieldType::Decimal:
        return true;
    default:
        return false;
    }
}

// The exact value of a number, or nothing for a value that is none.
std::optional<Exact> GridExactOf(const TVariant& v)
{
    // The kind just tested says what the variant holds, so the pointers from Get are dereferenced
    // without a check.
    switch (v.GetKind()) {
    case TVariant::Kind::Integer:
    case TVariant::Kind::Int64:
        return Exact(v.AsInt64());
    case TVariant::Kind::Currency:
        return Exact(*v.Get<Currency>());
    case TVariant::Kind::Bcd:
        return v.Get<TBcd>()->ToExact();
    default:
        return std::nullopt;
    }
}

// The pattern a column's numbers are shown in when it names none: the
// field's own decimals, thousands separated; a rate or a quantity kept to
// more places than money's four shows two, and those past them that hold a
// figure ("1.25", not "1.25000000").
QString GridDefaultNumberFormat(const TFieldDef& def)
{
    // Scale 0 gives ",0" and scale 3 gives ",0.000"; scale 8 adds 8 - 2 = six '#' to the amount
    // pattern.
    if (def.DataType != TFieldType::Decimal || def.Scale <= 0)
        return QStringLiteral(",0");
    if (def.Scale <= 4)
        return QStringLiteral(",0.") + QString(def.Scale, QLatin1Char('0'));
    return TDisplayFormat::Amount() + QString(def.Scale - 2, QLatin1Char('#'));
}

// Values of one kind compared in their kind; nulls first.
int GridCompareValues(const TVariant& a, const TVariant& b)
{
    // Two nulls tie, as a sort needs; a descending sort puts nulls last.
    if (a.IsNull() || b.IsNull())
        return int(b.IsNull()) - int(a.IsNull()) == 0 ? 0 : (a.IsNull() ? -1 : 1);
    // Texts are what a sort by a column mostly compares: no copies.
    if (const QString *ta = a.Get<QString>(), *tb = b.Get<QString>(); ta && tb)
        return ta->compare(*tb, Qt::CaseInsensitive);
    // Amounts share one scale, so their raw integers order them without building fractions.
    if (const Currency *ca = a.Get<Currency>(), *cb = b.Get<Currency>(); ca && cb)
        return ca->Raw() < cb->Raw() ? -1 : (cb->Raw() < ca->Raw() ? 1 : 0);
    // Numbers of different kinds meet here as exact values: a whole 2 equals a TBcd of 2.00.
    auto ea = GridExactOf(a);
    auto eb = GridExactOf(b);
    if (ea && eb)
        return *ea < *eb ? -1 : (*eb < *ea ? 1 : 0);
    // From here on the left value's kind picks the comparison; false comes before true, and the
    // remaining kinds compare as texts without regard to case.
    switch (a.GetKind()) {
    case TVariant::Kind::Boolean:
        return int(a.AsBoolean()) - int(b.AsBoolean());
    case TVariant::Kind::DateTime: {
        auto x = a.AsDateTime(), y = b.AsDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    default:
        return a.AsString().compare(b.AsString(), Qt::CaseInsensitive);
    }
}

// The sum of a column's numbers and how many there were. Amounts and whole
// numbers, what footers mostly add up, are added as integers (ten-thousandths
// for amounts); only other kinds go through Exact, whose reduced fractions
// cost far more per row. The total is the same exact value either way.
class TGridFooterSum {
public:
    // Nulls and values that are no number are neither added nor counted: 10, null and 20 total 30
    // over 2, so their average is 15.
    void Add(const TVariant& v)
    {
        if (const Currency* c = v.Get<Currency>()) {
            FRaw += c->Raw();
            ++FCounted;
            return;
        }
        switch (v.GetKind()) {
        case TVariant::Kind::Integer:
        case TVariant::Kind::Int64:
            FWhole += v.AsInt64();
            ++FCounted;
            return;
        default:
            break;
        }
        if (auto e = GridExactOf(v)) {
            FRest = FRest + *e;
            ++FCounted;
        }
    }
    int64_t Counted() const { return FCounted; }
    // FRaw is in ten-thousandths, so a raw 125000 contributes 12.5.
    Exact Total() const { return FRest + Exact::Ratio(FRaw, 10000) + Exact::Ratio(FWhole, 1); }

private:
    // 128 bits: no count of 64-bit values a grid holds can overflow them.
    int128_t FRaw = 0;
    int128_t FWhole = 0;
    Exact FRest;
    int64_t FCounted = 0;
};

} // namespace

TGridModel::TGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

TGridModel::~TGridModel() = default;

void TGridModel::SetColumns(TGridColumns columns)
{
    ReadFieldDefs();
    std::vector<int> fields;
    for (auto& c : columns) {
        // A lookup column is tied to its key field: Value reads the key there and hands it to
        // Lookup. Such a column is made read-only below, since its text belongs to another table's
        // row.
        const QString& name = c.IsLookup() ? c.KeyField : c.FieldName;
        int f = FieldIndex(name);
        // Thrown before FColumns is touched, so after an unknown field the old columns are still
        // in place.
        if (f < 0)
            throw EArgumentOutOfRange(QStringLiteral("The grid's rows have no field %1").arg(name));
        if (c.IsLookup())
            c.ReadOnly = true;
        fields.push_back(f);
    }
    // Under a TColumnsHold the first call opens the reset and later calls find it open; the hold
    // closes it. Views then see one reset for several SetColumns calls.
    if (!FColumnsResetOpen)
        beginResetModel();
    FColumnsResetOpen = FColumnsHeld > 0;
    FColumns = std::move(columns);
    FFields = std::move(fields);
    // The sort column was an index into the columns just replaced, so ReadOrder puts the rows back
    // in source order.
    FSortColumn = -1;
    ReadOrder();
    FFootersValid = false;
    if (FColumnsResetOpen)
        return;
    endResetModel();
    emit FootersChanged();
}

TGridModel::TColumnsHold::TColumnsHold(TGridModel& model)
    : FModel(model)
{
    ++FModel.FColumnsHeld;
}

TGridModel::TColumnsHold::~TColumnsHold()
{
    // Holds may nest: the reset ends with the last of them, and only if a SetColumns opened one
    // meanwhile. An unpaired endResetModel would upset the views.
    if (--FModel.FColumnsHeld > 0 || !FModel.FColumnsResetOpen)
        return;
    FModel.FColumnsResetOpen = false;
    FModel.endResetModel();
    emit FModel.FootersChanged();
}

int TGridModel::ColumnOf(const QString& field) const
{
    // With two columns on one field the first is returned.
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].FieldName.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void TGridModel::SetColumnVisible(int column, bool visible)
{
    auto& c = FColumns.at(size_t(column));
    // An unchanged state sends no signal, which spares listeners such as the group view a needless
    // rebuild.
    if (c.Visible == visible)
        return;
    c.Visible = visible;
    emit ColumnVisibilityChanged(column, visible);
}

int TGridModel::RowOfSource(int sourceRow) const
{
    // Searches the whole order, so its cost grows with the rows; a source row that the filter
    // hides gives -1.
    auto it = std::find(FOrder.begin(), FOrder.end(), sourceRow);
    return it == FOrder.end() ? -1 : int(it - FOrder.begin());
}

TVariant TGridModel::Value(int row, int column) const
{
    const int source = SourceRow(row);
    const auto& c = Column(column);
    // RowValue wins over both the field and the lookup, and it gets the source row, not the view
    // row.
    if (c.RowValue)
        return c.RowValue(source);
    const TVariant v = SourceValue(source, FFields.at(size_t(column)));
    return c.IsLookup() ? c.Lookup(v) : v;
}

TVariant TGridModel::Value(int row, const QString& field) const
{
    // Reads the stored value of a field whether or not a column shows it, with no RowValue or
    // Lookup applied.
    int f = FieldIndex(field);
    if (f < 0)
        throw EArgumentOutOfRange(QStringLiteral("The grid's rows have no field %1").arg(field));
    return SourceValue(SourceRow(row), f);
}

QString TGridModel::DisplayText(int row, int column) const
{
    // The path below would format the stored key rather than the value it stands for.
    if (Column(column).IsLookup())
        return FormatValue(Value(row, column), column);
    return SourceDisplayText(SourceRow(row), FFields.at(size_t(column)), Column(column));
}

QString TGridModel::EditText(int row, int column) const
{
    // Lookup columns are read-only, so there is no separate text to edit.
    if (Column(column).IsLookup())
        return DisplayText(row, column);
    return SourceEditText(SourceRow(row), FFields.at(size_t(column)), Column(column));
}

TFieldDef TGridModel::ColumnDef(int column) const
{
    // A lookup is described by LookupDef, so its type, alignment and format follow the value shown
    // and not the key stored.
    const auto& c = Column(column);
    return c.IsLookup() ? c.LookupDef : FieldDefAt(FFields.at(size_t(column)));
}

std::vector<TVariant> TGridModel::ColumnValues(int column) const
{
    // The result is indexed by source row, hidden rows included, so callers go through FOrder.
    // RowValue and Lookup must keep the precedence they have in Value, or a sort would go by other
    // values than Value gives.
    std::vector<TVariant> values = SourceValues(FFields.at(size_t(column)));
    if (const auto& c = Column(column); c.RowValue) {
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = c.RowValue(int(i));
    } else if (c.IsLookup()) {
        for (auto& v : values)
            v = c.Lookup(v);
    }
    return values;
}

int TGridModel::TextLength(int column) const
{
    const TFieldDef def = ColumnDef(column);
    return def.DataType == TFieldType::String || def.DataType == TFieldType::FixedChar ? std::max(def.Size, 0) : 0;
}

TFieldType TGridModel::FieldType(int column) const
{
    return ColumnDef(column).DataType;
}

bool TGridModel::IsFlagColumn(int column) const
{
    const TFieldType type = FieldType(column);
    if (type == TFieldType::Boolean)
        return true;
    const TGridColumn& c = Column(column);
    // A number or text field is a flag only under the check editor, and a text field needs
    // CheckedText as well, since nothing else says which text means on.
    return c.EditorName == kGridEditor_Check && (GridIsNumberType(type) || !c.CheckedText.isEmpty());
}

QString TGridModel::FormatCell(const TVariant& value, int field, const TGridColumn& column) const
{
    // The tests below stand in order of precedence: null rules, the column's own Text, cells drawn
    // without text, rich text, mask, choices, then number and date formats. Moving one changes
    // which wins when a column sets several.
    TVariant v = value;
    const TFieldDef def = column.IsLookup() ? column.LookupDef : FieldDefAt(field);
    // The null becomes 0 ahead of the null test, so in number columns NullAsZero wins over
    // NullText; in other types NullText still applies.
    if (v.IsNull() && column.NullAsZero && GridIsNumberType(def.DataType))
        v = TVariant(0);
    // Text gets to see a null only where the column sets TextOfNull, so other Text functions need
    // not handle one.
    if (v.IsNull() && !(column.Text && column.TextOfNull))
        return column.NullText;
    if (column.Text)
        return column.Text(v);
    if (!column.CheckedText.isEmpty() && column.EditorName == kGridEditor_Check)
        return QString(); // drawn as a check box
    if (column.EditorName == kGridEditor_Picture)
        return QString(); // drawn as its thumbnail
    if (column.EditorName == kGridEditor_RichText) {
        const QString note = v.AsString();
        // Plain notes skip the cost of a text document. Both paths end in simplified(), which
        // turns line breaks into single spaces so that the note fits on one line.
        if (!Qt::mightBeRichText(note))
            return note.simplified();
        QTextDocument document;
        document.setHtml(note);
        return document.toPlainText().simplified();
    }
    if (!column.EditMask.isEmpty() && v.GetKind() == TVariant::Kind::String)
        return TEditMask(column.EditMask).Format(v.AsString());
    if (!column.Choices.empty()) {
        // Each choice is a bit mask, and all its bits must be set: a value of 5 with choices 1
        // "A", 2 "B" and 4 "C" shows "A, C". A mask of 0 is skipped because it would match every
        // value.
        if (column.ChoiceBits) {
            const int64_t bits = v.AsInt64();
            QStringList texts;
            for (const auto& c : column.Choices)
                if (const int64_t mask = c.Value.AsInt64(); mask != 0 && (bits & mask) == mask)
                    texts << c.Text;
            return texts.join(QStringLiteral(", "));
        }
        // A value that no choice matches falls through and is shown in its plain format.
        for (const auto& c : column.Choices)
            if (GridSameValue(c.Value, v))
                return c.Text;
    }
    // Goes by the value's kind and not the field's type, so the average of a whole-number column,
    // which is a TBcd, is formatted here too.
    if (auto e = GridExactOf(v))
        return FormatFloat(NumberFormatOf(field, column), *e);
    switch (def.DataType) {
    case TFieldType::Boolean:
        return QString(); // drawn as a check box
    case TFieldType::Date:
        return v.AsDateTime().ToDate().toString(column.DisplayFormat.isEmpty() ? TDisplayFormat::Date() : column.DisplayFormat);
    case TFieldType::Time:
        return QTime::fromMSecsSinceStartOfDay(v.AsDateTime().TimeOfDayMs()).toString(column.DisplayFormat.isEmpty() ? TDisplayFormat::Time() : column.DisplayFormat);
    case TFieldType::DateTime:
        return v.AsDateTime().ToDateTime().toString(column.DisplayFormat.isEmpty() ? TDisplayFormat::DateTime() : column.DisplayFormat);
    case TFieldType::Blob:
        return QString();
    default:
        return v.AsString();
    }
}

QString TGridModel::NumberFormatOf(int field, const TGridColumn& column) const
{
    // The column's own format comes first, then the pattern known for the field, then the default
    // by scale. A lookup skips the field's pattern, as the field index it carries is that of its
    // key.
    if (!column.DisplayFormat.isEmpty())
        return column.DisplayFormat;
    if (column.IsLookup())
        return GridDefaultNumberFormat(column.LookupDef);
    const TFieldDef def = FieldDefAt(field);
    if (QString pattern = FieldDisplayFormat(def, FormatName(field)); !pattern.isEmpty())
        return pattern;
    return GridDefaultNumberFormat(def);
}

QString TGridModel::NumberFormat(int column) const
{
    return NumberFormatOf(FFields.at(size_t(column)), Column(column));
}

QString TGridModel::SourceDisplayText(int sourceRow, int field, const TGridColumn& column) const
{
    return FormatCell(SourceValue(sourceRow, field), field, column);
}

QString TGridModel::SourceEditText(int sourceRow, int field, const TGridColumn& column) const
{
    TVariant v = SourceValue(sourceRow, field);
    // A null is edited as blank text, and SetEditText turns blank text back into null.
    if (v.IsNull())
        return QString();
    switch (v.GetKind()) {
    case TVariant::Kind::Currency:
        return v.Get<Currency>()->ToString();
    case TVariant::Kind::Bcd:
        return v.Get<TBcd>()->ToString(true);
    case TVariant::Kind::Integer:
    case TVariant::Kind::Int64:
        return QString::number(v.AsInt64());
    // Dates are edited in the format they are shown in, which SetEditText tries first when it
    // parses a date; numbers above leave out the column's pattern.
    case TVariant::Kind::DateTime:
        return SourceDisplayText(sourceRow, field, column);
    default:
        return v.AsString();
    }
}

std::vector<TVariant> TGridModel::SourceValues(int field) const
{
    // Goes by way of SourceValue for each row. A subclass may read in one pass instead, as
    // TDataSetGridModel does, but must keep the order: the element at i belongs to source row i.
    const int n = SourceRowCount();
    std::vector<TVariant> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        out.push_back(SourceValue(i, field));
    return out;
}

void TGridModel::VisitSourceValues(int field, const std::function<void(int sourceRow, const TVariant& value)>& visit) const
{
    // The reference given to visit holds for that one call, so a visitor that keeps a value must
    // copy it.
    const int n = SourceRowCount();
    for (int i = 0; i < n; ++i)
        visit(i, SourceValue(i, field));
}

bool TGridModel::SetValue(int row, int column, const TVariant& value)
{
    if (Column(column).IsLookup())
        return false; // the value belongs to the other table's row
    int src = SourceRow(row);
    try {
        SourceSetValue(src, FFields.at(size_t(column)), value);
    } catch (const std::exception& e) {
        // The failure is shown and reported as false here, because Qt's views call this through
        // setData and do not expect exceptions.
        TDialogs::ShowException(e);
        SourceRowChanged(src); // a rule may have put other fields back
        return false;
    }
    SourceRowChanged(src);
    return true;
}

bool TGridModel::SetEditText(int row, int column, const QString& text)
{
    // Stays null for blank text, so clearing a cell asks for a null whatever the field's type.
    TVariant value;
    const QString t = text.trimmed();
    try {
        if (!t.isEmpty()) {
            switch (FieldType(column)) {
            case TFieldType::SmallInt:
            case TFieldType::Integer: {
                bool ok = false;
                int i = t.toInt(&ok);
                if (!ok)
                    throw EConvertError(QStringLiteral("\"%1\" is not a whole number").arg(t));
                value = TVariant(i);
                break;
            }
            case TFieldType::BigInt: {
                bool ok = false;
                qlonglong i = t.toLongLong(&ok);
                if (!ok)
                    throw EConvertError(QStringLiteral("\"%1\" is not a whole number").arg(t));
                value = TVariant(int64_t(i));
                break;
            }
            case TFieldType::Decimal: {
                TBcd b;
                // Thousands separators are taken out first: "1,234.50" is parsed as 1234.50.
                if (!TBcd::TryParse(QString(t).remove(QLatin1Char(',')), b))
                    throw EConvertError(QStringLiteral("\"%1\" is not a number").arg(t));
                value = TVariant(b);
                break;
            }
            case TFieldType::Boolean:
                // Nonblank text other than "1" or "true" means false, with no error.
                value = TVariant(t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
                break;
            case TFieldType::Date:
            case TFieldType::DateTime: {
                QDate d = QDate::fromString(t, Column(column).DisplayFormat.isEmpty() ? TDisplayFormat::Date() : Column(column).DisplayFormat);
                if (!d.isValid())
                    d = QDate::fromString(t, Qt::ISODate);
                if (!d.isValid())
                    throw EConvertError(QStringLiteral("\"%1\" is not a date").arg(t));
                value = TVariant(TDateTime::FromDate(d));
                break;
            }
            default:
                // Stores the text with its outer spaces; the trimmed copy served only the test for
                // blank.
                value = TVariant(text);
            }
        }
    } catch (const std::exception& e) {
        TDialogs::ShowException(e);
        return false;
    }
    return SetValue(row, column, value);
}

void TGridModel::SourceRowChanged(int sourceRow)
{
    // Footers are marked stale even when the filter hides the row. The signal covers the whole row
    // because a rule may have changed other fields. The row is neither filtered nor sorted again,
    // so it keeps its place until ReadOrder next runs.
    FootersDirty();
    int row = RowOfSource(sourceRow);
    if (row >= 0 && !FColumns.empty())
        emit dataChanged(index(row, 0), index(row, int(FColumns.size()) - 1));
}

void TGridModel::FootersDirty() const
{
    // The cache is only marked here and computed at the next FooterValue. Signals are not const
    // members, hence the cast.
    FFootersValid = false;
    emit const_cast<TGridModel*>(this)->FootersChanged();
}

TVariant TGridModel::FooterValue(int column) const
{
    // The first request after a change computes the footers of all columns at once, and later ones
    // read the cache. Code that changes values must clear FFootersValid, or old totals stay on
    // screen.
    if (!FFootersValid) {
        FFooters.assign(FColumns.size(), TVariant());
        for (size_t c = 0; c < FColumns.size(); ++c) {
            auto kind = FColumns[c].Footer;
            if (kind == TGridFooterKind::None)
                continue;
            if (kind == TGridFooterKind::Count) {
                FFooters[c] = TVariant(RowCount());
                continue;
            }
            TGridFooterSum sum;
            TVariant best;
            if (kind == TGridFooterKind::Sum || kind == TGridFooterKind::Average) {
                // Adds the numbers as the cells show them, so the footer agrees with what a reader
                // adds up: two values of 1.004 shown as 1.00 give 2.00, not 2.008. A text that is
                // no number is left out.
                if (FColumns[c].SumShown) {
                    for (int row = 0; row < RowCount(); ++row) {
                        TBcd shown;
                        if (TBcd::TryParse(DisplayText(row, int(c)).remove(u',').trimmed(), shown))
                            sum.Add(TVariant(shown));
                    }
                } else if (FColumns[c].IsLookup()) {
                    // The source holds only the keys, so the looked-up values are gathered first
                    // and then picked by source row.
                    const std::vector<TVariant> values = ColumnValues(int(c));
                    for (int src : FOrder)
                        sum.Add(values[size_t(src)]);
                } else {
                    // The source's own values, read in place; a row filter
                    // leaves out the rows it hides.
                    std::vector<char> shown;
                    // The marks stay empty when no row is hidden, which the visitor reads as
                    // "count them all". With four source rows and an order of {2, 0} they are 1,
                    // 0, 1, 0.
                    if (FOrder.size() != size_t(SourceRowCount())) {
                        shown.assign(size_t(SourceRowCount()), 0);
                        for (int src : FOrder)
                            shown[size_t(src)] = 1;
                    }
                    VisitSourceValues(FFields[c], [&](int src, const TVariant& v) {
                        if (shown.empty() || shown[size_t(src)])
                            sum.Add(v);
                    });
                }
            } else {
                const std::vector<TVariant> values = ColumnValues(int(c));
                for (int src : FOrder) {
                    const TVariant& v = values[size_t(src)];
                    // Nulls are skipped, so a null best can only mean that no value was met yet.
                    // With no values at all the footer stays null.
                    if (v.IsNull())
                        continue;
                    int cmp = best.IsNull() ? 0 : GridCompareValues(v, best);
                    if (best.IsNull() || (kind == TGridFooterKind::Min ? cmp < 0 : cmp > 0))
                        best = v;
                }
            }
            if (kind == TGridFooterKind::Average) {
                // Rounded once, half to even, at the field's scale.
                const TFieldDef def = ColumnDef(int(c));
                // A column with no numbers keeps a null average, which also avoids a division by
                // zero. Values 10, 11 and 11 at scale 2 give 32 / 3, so 10.67.
                if (sum.Counted() > 0)
                    FFooters[c] = TVariant(TBcd::FromExact(sum.Total() / Exact(sum.Counted()), def.DataType == TFieldType::Decimal ? def.Scale : 2));
            } else if (kind == TGridFooterKind::Sum) {
                // Values of one field share a kind and a scale, so their sum
                // is exact in it: nothing is rounded.
                const Exact total = sum.Total();
                const TFieldDef def = ColumnDef(int(c));
                switch (def.DataType) {
                case TFieldType::Decimal:
                    // Four decimals are just what a Currency's ten-thousandths hold.
                    if (def.Scale == 4)
                        FFooters[c] = TVariant(total.ToCurrency());
                    else
                        FFooters[c] = TVariant(TBcd::FromExact(total, def.Scale));
                    break;
                default:
                    FFooters[c] = TVariant(total.ToInt64(TRoundingMode::TowardZero));
                }
            } else {
                FFooters[c] = best;
            }
        }
        FFootersValid = true;
    }
    return FFooters.at(size_t(column));
}

QString TGridModel::FooterText(int column) const
{
    const auto& c = Column(column);
    TVariant v = FooterValue(column);
    if (c.Footer == TGridFooterKind::None)
        return QString();
    // A count is not a value of the column's field, so it bypasses FormatCell: in a date column it
    // must not be formatted as a date.
    if (c.Footer == TGridFooterKind::Count)
        return QStringLiteral("Count = %1").arg(v.AsInteger());
    return FormatCell(v, FFields[size_t(column)], c);
}

void TGridModel::SetCellStyler(TGridCellStyler styler)
{
    FStyler = std::move(styler);
    // An empty grid has no last cell to name, and the signal needs valid corners. Footers stay
    // valid, as a style changes no value.
    if (RowCount() > 0 && !FColumns.empty())
        emit dataChanged(index(0, 0), index(RowCount() - 1, int(FColumns.size()) - 1));
}

TGridCellStyle TGridModel::CellStyle(int row, int column) const
{
    TGridCellStyle s;
    // The styler fills in a style that starts at its defaults; with no styler those defaults are
    // returned.
    if (FStyler)
        FStyler(*this, row, column, s);
    return s;
}

void TGridModel::ReadOrder()
{
    const int n = SourceRowCount();
    FOrder.clear();
    FOrder.reserve(size_t(n));
    // The filter is asked about source rows, since view rows do not exist until this loop has run.
    for (int i = 0; i < n; ++i)
        if (!FRowFilter || FRowFilter(i))
            FOrder.push_back(i);
    // A sort column of -1 or out of range leaves the rows in source order.
    if (FSortColumn < 0 || FSortColumn >= int(FColumns.size()))
        return;
    // Read each value once; the comparisons then never touch the source.
    const std::vector<TVariant> keys = ColumnValues(FSortColumn);
    const bool desc = FSortOrder == Qt::DescendingOrder;
    // Equal keys stay in source order in both directions, because descending flips the comparison
    // and does not reverse the result: keys 3, 1, 3 descending give the rows 0, 2, 1. The keys are
    // indexed by source row, as FOrder's elements are.
    std::stable_sort(FOrder.begin(), FOrder.end(), [&](int a, int b) {
        int c = GridCompareValues(keys[size_t(a)], keys[size_t(b)]);
        return desc ? c > 0 : c < 0;
    });
}

void TGridModel::SortBy(int column, Qt::SortOrder order)
{
    // Must come before the persistent indexes are read: views answer it by storing their selection
    // and current cell as such indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> sources;
    sources.reserve(size_t(before.size()));
    // Source rows are noted while FOrder still has the old order, as ReadOrder replaces it.
    for (const auto& i : before)
        sources.push_back(SourceRow(i.row()));
    FSortColumn = column;
    FSortOrder = order;
    ReadOrder();
    // The inverse of FOrder, built once so that each index needs no search. An order of {1, 2, 0}
    // gives {2, 0, 1}, so an index on source row 0 moves to view row 2. A row that is no longer
    // shown keeps -1, and its index becomes invalid.
    std::vector<int> where(size_t(SourceRowCount()), -1);
    for (size_t r = 0; r < FOrder.size(); ++r)
        where[size_t(FOrder[r])] = int(r);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.push_back(index(where[size_t(sources[size_t(i)])], before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TGridModel::SetRowFilter(std::function<bool(int sourceRow)> filter)
{
    // An empty function shows all rows. The filter runs when the order is read, so a change in
    // what it depends on needs a Refresh.
    FRowFilter = std::move(filter);
    Refresh();
}

void TGridModel::sort(int column, Qt::SortOrder order)
{
    SortBy(column, order);
}

void TGridModel::Refresh()
{
    // The order changes inside the reset, so views hold no index into the old rows. FootersChanged
    // follows the end of the reset, when listeners can read the new columns and rows.
    beginResetModel();
    ReadOrder();
    FFootersValid = false;
    endResetModel();
    emit FootersChanged();
}

int TGridModel::rowCount(const QModelIndex& parent) const
{
    // A table has rows only under the invalid root index; a cell has no children.
    return parent.isValid() ? 0 : RowCount();
}

int TGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TGridModel::data(const QModelIndex& index, int role) const
{
    if (!IsCell(index))
        return QVariant();
    const int row = index.row(), col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(row, col);
    case Qt::EditRole:
        return EditText(row, col);
    case Qt::CheckStateRole: {
        // A flag kept as a whole number (1 on, 0 off) or, in a text field,
        // as the column's texts ("T", "F") shows as a check box where its
        // column asks for one.
        if (!IsFlagColumn(col))
            return QVariant();
        const TVariant v = Value(row, col);
        bool on = false;
        // A null flag shows as unchecked, and in a text field only the exact CheckedText counts as
        // on.
        if (!v.IsNull()) {
            if (FieldType(col) == TFieldType::Boolean)
                on = v.AsBoolean();
            else if (GridIsNumberType(FieldType(col)))
                on = v.AsInt64() != 0;
            else
                on = v.AsString() == Column(col).CheckedText;
        }
        return on ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::DecorationRole: {
        if (Column(col).EditorName != kGridEditor_Picture)
            return QVariant();
        const TVariant v = Value(row, col);
        // A null or bytes that Qt cannot read as an image leave the cell without a decoration. The
        // bytes are decoded again at each request, as nothing is cached here.
        const QImage picture = v.IsNull() ? QImage() : QImage::fromData(v.AsBytes());
        if (picture.isNull())
            return QVariant();
        return picture.scaled(kGridPictureSize, kGridPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    case Qt::TextAlignmentRole:
        // Numbers line up at the right; a choice is a word, whatever it stores.
        return GridIsNumberType(FieldType(col)) && Column(col).Choices.empty() ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        if (!FStyler)
            return QVariant();
        TGridCellStyle s = CellStyle(row, col);
        if (role == Qt::BackgroundRole)
            return s.Background.isValid() ? QVariant(s.Background) : QVariant();
        if (role == Qt::ForegroundRole)
            return s.Foreground.isValid() ? QVariant(s.Foreground) : QVariant();
        if (!s.Bold && !s.Italic)
            return QVariant();
        // Only bold and italic are set on this font; Qt's delegate takes the rest from the view's
        // own font.
        QFont f;
        f.setBold(s.Bold);
        f.setItalic(s.Italic);
        return f;
    }
    case TGridRole::Value:
        return QVariant::fromValue(Value(row, col));
    case TGridRole::FieldType:
        return int(FieldType(col));
    case TGridRole::SourceRow:
        return SourceRow(row);
    default:
        return QVariant();
    }
}

bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!IsCell(index))
        return false;
    if (FReadOnly || Column(index.column()).ReadOnly)
        return false;
    // RowEditable gets the view row, unlike RowValue and the row filter, which get source rows.
    // This test and the one on ReadOnly must match those in flags, or a cell could open for an
    // edit that is then refused.
    if (const auto& editable = Column(index.column()).RowEditable; editable && !editable(index.row()))
        return false;
    switch (role) {
    case Qt::EditRole:
        return SetEditText(index.row(), index.column(), value.toString());
    case Qt::CheckStateRole: {
        if (!IsFlagColumn(index.column()))
            return false;
        // A partly checked state counts as off.
        const bool on = value.toInt() == Qt::Checked;
        if (FieldType(index.column()) == TFieldType::Boolean)
            return SetValue(index.row(), index.column(), TVariant(on));
        if (GridIsNumberType(FieldType(index.column())))
            return SetValue(index.row(), index.column(), TVariant(on ? 1 : 0));
        const TGridColumn& c = Column(index.column());
        return SetValue(index.row(), index.column(), TVariant(on ? c.CheckedText : c.UncheckedText));
    }
    case TGridRole::Value:
        if (!value.canConvert<TVariant>())
            return false;
        return SetValue(index.row(), index.column(), value.value<TVariant>());
    default:
        return false;
    }
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const
{
    if (!IsCell(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const auto& editable = Column(index.column()).RowEditable;
    if (!FReadOnly && !Column(index.column()).ReadOnly && (!editable || editable(index.row()))) {
        // A flag is toggled through its check box and gets no text editor; a blob that is no flag
        // gets neither.
        if (IsFlagColumn(index.column()))
            f |= Qt::ItemIsUserCheckable;
        else if (FieldType(index.column()) != TFieldType::Blob)
            f |= Qt::ItemIsEditable;
    }
    return f;
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(FColumns.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return Column(section).Title();
    return QVariant();
}

bool TGridModel::IsCell(const QModelIndex& index) const
{
    // Qt's own checkIndex complains of the invalid indexes views and
    // model checks pass on purpose.
    return index.isValid() && index.model() == this && index.row() < RowCount() && index.column() < int(FColumns.size());
}

const TGridModel* GridModelOf(const QModelIndex& index)
{
    // Gives null for an invalid index and for one of another model, such as a proxy, so callers
    // have to test the result.
    return qobject_cast<const TGridModel*>(index.model());
}

// ---- over an in-memory dataset

namespace {

// Puts a dataset's current row back when a read or an edit is done.
class TGridRecNoKeeper {
public:
    // Must be declared before the first SetRecNo, since it notes the current row here. The
    // destructor also runs when a read or an edit throws.
    explicit TGridRecNoKeeper(IMemDataSet& rows) : FRows(rows), FRecNo(rows.RecNo()) {}
    ~TGridRecNoKeeper()
    {
        if (FRecNo <= FRows.RecordCount())
            FRows.SetRecNo(FRecNo);
    }
    TGridRecNoKeeper(const TGridRecNoKeeper&) = delete;
    TGridRecNoKeeper& operator=(const TGridRecNoKeeper&) = delete;

private:
    IMemDataSet& FRows;
    int FRecNo;
};

int GridFieldIndexIn(const TFieldDefs& defs, const QString& field)
{
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].Name.compare(field, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

// FMem is null when the dataset is of another class; reads then go through field objects. FRows
// has to be set before FMem and FDefs, which are both read through it.
TDataSetGridModel::TDataSetGridModel(IMemDataSetPtr rows, QObject* parent)
    : TGridModel(parent), FRows(std::move(rows)), FMem(dynamic_cast<TMemDataSet*>(FRows.get())), FDefs(FRows->FieldDefs())
{
}

TGridColumns TDataSetGridModel::ColumnsOf(const IDS& rows)
{
    TGridColumns columns;
    for (const auto& d : rows.FieldDefs()) {
        // A nested dataset has no single value that a cell could show.
        if (d.DataType == TFieldType::DataSet)
            continue;
        TGridColumn c;
        c.FieldName = d.Name;
        columns.push_back(std::move(c));
    }
    return columns;
}

int TDataSetGridModel::SourceRowCount() const
{
    return FRows->RecordCount();
}

int TDataSetGridModel::FieldIndex(const QString& field) const
{
    return GridFieldIndexIn(FDefs, field);
}

TFieldDef TDataSetGridModel::FieldDefAt(int field) const
{
    return FDefs.at(size_t(field));
}

TVariant TDataSetGridModel::SourceValue(int sourceRow, int field) const
{
    TGridRecNoKeeper keep(*FRows);
    FRows->SetRecNo(sourceRow);
    // The result is made before keep puts the old row back, so it is the value of sourceRow.
    return FMem ? *FMem->Value(field) : FRows->Field(field)->AsVariant();
}

std::vector<TVariant> TDataSetGridModel::SourceValues(int field) const
{
    // One keeper serves the whole loop, where the inherited version would save and restore the
    // current row for each value.
    TGridRecNoKeeper keep(*FRows);
    const int n = FRows->RecordCount();
    std::vector<TVariant> out;
    out.reserve(static_cast<size_t>(n));
    // Fetched once: the field object gives the value of whichever row is current.
    const IDSFieldPtr f = FRows->Field(field);
    for (int i = 0; i < n; ++i) {
        FRows->SetRecNo(i);
        out.push_back(FMem ? *FMem->Value(field) : f->AsVariant());
    }
    return out;
}

void TDataSetGridModel::VisitSourceValues(int field, const std::function<void(int sourceRow, const TVariant& value)>& visit) const
{
    TGridRecNoKeeper keep(*FRows);
    const int n = FRows->RecordCount();
    const IDSFieldPtr f = FMem ? nullptr : FRows->Field(field);
    for (int i = 0; i < n; ++i) {
        // In a TMemDataSet the value is handed over by reference, without a copy, so visit must
        // not move the dataset's current row while it uses it.
        FRows->SetRecNo(i);
        if (FMem)
            visit(i, *FMem->Value(field));
        else
            visit(i, f->AsVariant());
    }
}

void TDataSetGridModel::SourceSetValue(int sourceRow, int field, const TVariant& value)
{
    // Stands outside the try so that Cancel still runs on the row being edited; the old row comes
    // back after that. The rethrow lets SetValue show the error.
    TGridRecNoKeeper keep(*FRows);
    FRows->SetRecNo(sourceRow);
    FRows->Edit();
    try {
        FRows->SetValue(field, value);
        FRows->Post();
    } catch (...) {
        FRows->Cancel();
        throw;
    }
}

QString TDataSetGridModel::FormatName(int field) const
{
    return FRows->FieldMetadata(FDefs.at(size_t(field)).Name);
}

// ---- over a business object's rows

TBOGridModel::TBOGridModel(IBOPtr bo, QObject* parent)
    : TGridModel(parent), FBO(std::move(bo)), FCursor(IntfCast<IDataStoreController>(FBO)), FDefs(Rows()->FieldDefs())
{
}

IMemDataSetPtr TBOGridModel::Rows() const
{
    return FBO->DataStore()->Rows();
}

int TBOGridModel::SourceRowCount() const
{
    return Rows()->RecordCount();
}

int TBOGridModel::FieldIndex(const QString& field) const
{
    return GridFieldIndexIn(FDefs, field);
}

TFieldDef TBOGridModel::FieldDefAt(int field) const
{
    return FDefs.at(size_t(field));
}

TVariant TBOGridModel::SourceValue(int sourceRow, int field) const
{
    // Held in a local declared ahead of the keeper, which keeps only a reference: the rows must
    // live until the keeper has put the current row back.
    auto rows = Rows();
    TGridRecNoKeeper keep(*rows);
    rows->SetRecNo(sourceRow);
    return rows->Field(field)->AsVariant();
}

QString TBOGridModel::FormatName(int field) const
{
    return Rows()->FieldMetadata(FDefs.at(size_t(field)).Name);
}

void TBOGridModel::MoveTo(int sourceRow)
{
    auto rows = Rows();
    // Staying on the same row posts nothing, so several cells of one row can be changed before it
    // is posted.
    if (rows->RecNo() == sourceRow)
        return;
    // Posts before leaving; if a rule refuses, the exception passes through and the current row
    // stays where it was.
    FCursor->Post();
    rows->SetRecNo(sourceRow);
}

void TBOGridModel::SourceSetValue(int sourceRow, int field, const TVariant& value)
{
    // Noted before MoveTo, because after its post the row is no longer being edited and could not
    // be found. No keeper is used here: the object stays on the edited row, and the row is posted
    // when MoveTo leaves it or PostEdit is called.
    const int before = EditingRow();
    MoveTo(sourceRow);
    // The post above may have run rules that changed the row it left.
    if (before >= 0 && SourceRow(before) != sourceRow)
        SourceRowChanged(SourceRow(before));
    FBO->SetFieldValue(FDefs.at(size_t(field)).Name, value);
}

// The rules' texts are the object's: a field whose rules leave the plain
// text alone is shown in the column's format like any other.
QString TBOGridModel::SourceDisplayText(int sourceRow, int field, const TGridColumn& column) const
{
    const QString plain = TGridModel::SourceDisplayText(sourceRow, field, column);
    auto rows = Rows();
    TGridRecNoKeeper keep(*rows);
    // GetDisplayText takes no row and answers for the current one, so the rows must stand on
    // sourceRow before it is called.
    rows->SetRecNo(sourceRow);
    const TVariant value = rows->Field(field)->AsVariant();
    const QString name = FDefs.at(size_t(field)).Name;
    const QString text = FBO->GetDisplayText(name);
    // Two results mean that no rule changed the text, the raw value and BOValueText's form of it;
    // then the column's format is used. Any other text is the rules' own and wins.
    return text == value.AsString() || text == BOValueText(*FBO, name, value) ? plain : text;
}

QString TBOGridModel::SourceEditText(int sourceRow, int field, const TGridColumn& column) const
{
    const QString plain = TGridModel::SourceEditText(sourceRow, field, column);
    auto rows = Rows();
    TGridRecNoKeeper keep(*rows);
    rows->SetRecNo(sourceRow);
    const QString raw = rows->Field(field)->AsVariant().AsString();
    const QString text = FBO->GetEditingText(FDefs.at(size_t(field)).Name);
    // A text equal to the raw value shows that the rules left it alone, so the inherited edit text
    // is used.
    return text == raw ? plain : text;
}

bool TBOGridModel::PostEdit()
{
    const int row = EditingRow();
    // No row being edited counts as success, so callers can ask for a post at any time.
    if (row < 0)
        return true;
    try {
        FCursor->Post();
    } catch (const std::exception& e) {
        TDialogs::ShowException(e);
        return false;
    }
    // Rules run by the post may have changed other fields, so the whole row is announced again.
    SourceRowChanged(SourceRow(row));
    return true;
}

int TBOGridModel::EditingRow() const
{
    // An inserted row counts as being edited. The result is a view row, so it has to go through
    // SourceRow before it is used on the source.
    if (!FCursor->IsEditing() && !FCursor->IsInserting())
        return -1;
    return RowOfSource(Rows()->RecNo());
}

bool GridSameValue(const TVariant& a, const TVariant& b)
{
    // A null equals only another null. Other values are the same when a sort would call them
    // equal, so "Abc" matches "abc" and a whole 1 matches an amount of 1.00; the group view's
    // buckets and the choice texts rely on this.
    if (a.IsNull() || b.IsNull())
        return a.IsNull() && b.IsNull();
    return GridCompareValues(a, b) == 0;
}
