/*
 * Shows a year's leave entitlements in an editable grid and fills or clears them per employee.
 * SetGridFormSet must run first: it hands over the form set whose business object, rows and grid
 * model the other methods work on. Two encoded properties of the rows tell which field holds a
 * leave type's days and which one its days brought forward, and they drive the columns, the
 * calculation and the clearing alike. Both button handlers put the set into edit mode, move the
 * row cursor to an employee, write between Edit and Post, and refresh the grid; neither of them
 * saves.
 */
#include "Leave.Entitle.fm.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "App.Session.h"
#include "BO.Binding.h"
#include "DB.MemDataSet.h"
#include "Dialog.Service.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Leave.Entitlement.DB.h"
#include "Lookup.TableField.h"
#include "Options.h"
#include "Payroll.ResStr.Leave.h"
#include "UI.Icons.h"

TLeave_Entitle_fm::TLeave_Entitle_fm(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("Leave_Entitle_fm"));
    setWindowTitle(QStringLiteral("Leave Entitlement"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 0, 4, 0);
    edCalcEntitle = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("PR.CALCULATOR")), QStringLiteral("Calculate Entitlement"), this);
    edCalcEntitle->setObjectName(QStringLiteral("edCalcEntitle"));
    btnClearEntitle = new QPushButton(TUIIcons::ThemeIcon(QStringLiteral("EDIT.DELETEDOC")), QStringLiteral("Clear Entitlement"), this);
    btnClearEntitle->setObjectName(QStringLiteral("btnClearEntitle"));
    buttons->addWidget(edCalcEntitle);
    buttons->addWidget(btnClearEntitle);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    gvRestricted = new TGridView(this);
    gvRestricted->setObjectName(QStringLiteral("gvRestricted"));
    gvRestricted->SetMultiSelect(true);
    gvRestricted->SetHeaderAlignment(Qt::AlignCenter);
    layout->addWidget(gvRestricted, 1);
    // The handlers run under Guard because they can throw, EUserError for one, and an exception
    // must not leave a Qt slot for the event loop.
    connect(edCalcEntitle, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { edCalcEntitleClick(); }); });
    connect(btnClearEntitle, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { btnClearEntitleClick(); }); });
}

// The property is Base64 over UTF-8 text with one entry a line, cut at its first equals sign.
// "5=Annual" gives ("5", "Annual") and "7=A=B" gives ("7", "A=B"). A line with no equals sign, or
// with nothing before it, is dropped, and an empty property gives an empty list.
TLeaveEntitleIndex TLeave_Entitle_fm::Decode(const QString& base64)
{
    TLeaveEntitleIndex lines;
    const QString text = QString::fromUtf8(QByteArray::fromBase64(base64.toLatin1()));
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(u'=');
        if (eq > 0)
            lines.emplace_back(line.left(eq), line.mid(eq + 1));
    }
    return lines;
}

// The first entry of the type wins. SetDays ignores the -1 of a type not found.
int TLeave_Entitle_fm::GetFieldIndex(const TLeaveEntitleIndex& fields, const QString& leaveType)
{
    for (const auto& [index, type] : fields)
        if (type == leaveType)
            return index.toInt();
    return -1;
}

// Gives empty text as long as there is no set or business object, which Decode turns into an empty
// list.
QString TLeave_Entitle_fm::Property(const char* name) const
{
    return FSet && FSet->BO() ? DataSetPropertyOf(*FSet->BO(), QLatin1String(name)).AsString() : QString();
}

void TLeave_Entitle_fm::SetGridFormSet(TGridFormSet& set)
{
    // The set is kept by address and not owned, so it has to outlive its use here. It is stored
    // even when the method returns early, hence the checks for the model elsewhere.
    FSet = &set;
    if (!set.BO() || !set.Model())
        return;
    const IMemDataSetPtr rows = set.BO()->DataStore()->Rows();
    const TFieldDefs defs = rows->FieldDefs();
    const auto column = [](const QString& field, const QString& caption, int width) {
        TGridColumn c;
        c.FieldName = field;
        c.Caption = caption;
        c.Width = width;
        return c;
    };
    TGridColumns columns { column(QStringLiteral("Code"), QStringLiteral("Code"), 110), column(QStringLiteral("Name"), QStringLiteral("Name"), 220) };
    columns[0].ReadOnly = columns[1].ReadOnly = true;
    columns[0].Footer = TGridFooterKind::Count;
    const QString dayFormat = TAppOptions::Current() ? TAppOptions::Current()->GetDisplayFormat(QStringLiteral("DayDisplayFormat")) : QString();
    // The width is 90 pixels at 96 dpi, scaled in whole numbers: 120 dpi gives 120 * 90 / 96 =
    // 112.
    const int width = gvRestricted->logicalDpiX() * 90 / 96;
    const TLeaveEntitleIndex bf = Decode(Property("BF_Idx"));
    // The index is a position in the rows' field definitions and the value is the caption. With
    // "5=Annual" in Fields_Idx and "5=AnnualBF" in BF_Idx, the sixth field becomes a column headed
    // Annual, followed at once by field AnnualBF headed BF.
    for (const auto& [index, type] : Decode(Property("Fields_Idx"))) {
        const int i = index.toInt();
        // An index that is no position in these rows gets no column, as defs would be read out of
        // bounds.
        if (i < 0 || size_t(i) >= defs.size())
            continue;
        columns.push_back(column(defs[size_t(i)].Name, type, width));
        columns.back().DisplayFormat = dayFormat;
        // In BF_Idx the value is a field name, not a caption, and a name the rows lack adds no
        // column.
        for (const auto& [bfIndex, bfField] : bf)
            if (bfIndex == index && rows->FindField(bfField)) {
                columns.push_back(column(bfField, QStringLiteral("BF"), width));
                columns.back().DisplayFormat = dayFormat;
            }
    }
    // The grid lays out its columns once, with the employee's added: each
    // reset of a grid of every employee re-lays its headers and geometry.
    const TGridModel::TColumnsHold hold(*set.Model());
    // The hold lives until the method returns, so it spans the employee columns added below as
    // well.
    set.Model()->SetColumns(columns);
    // The employee's further fields beside his code, for the user to show.
    if (const ICreateColumnsPtr employee = TCreateColumns_TableField_Factory_Catalog::New(QStringLiteral("Employee"), QStringLiteral("Code")))
        employee->Apply(*gvRestricted);
}

QStringList TLeave_Entitle_fm::SelectedCodes() const
{
    QStringList codes;
    if (!FSet || !FSet->Model())
        return codes;
    for (int row : gvRestricted->SelectedRows())
        codes << FSet->Model()->Value(row, QStringLiteral("Code")).AsString();
    return codes;
}

// Only a set in browse mode is switched, so one already being edited keeps its mode and its
// unsaved values. FSet must be set; the handlers make sure of it by returning first when there are
// no codes.
void TLeave_Entitle_fm::EnsureEditing()
{
    if (FSet->Mode() == TFormSetMode::Browse)
        FSet->Execute(QLatin1String(TEntryFormSet::Edit));
}

// Although const, this moves the cursor of the set's own rows and leaves it on the match, which is
// the row written to next. Without a match the cursor stays on the last row, so the result must be
// checked before any write.
bool TLeave_Entitle_fm::LocateCode(const QString& code) const
{
    const IMemDataSetPtr rows = FSet->BO()->DataStore()->Rows();
    for (int r = 0; r < rows->RecordCount(); ++r) {
        rows->SetRecNo(r);
        if (rows->FieldByName(QStringLiteral("Code"))->AsString() == code)
            return true;
    }
    return false;
}

// Takes a position in the field definitions, not a grid column, and writes to the current row. A
// position out of range, -1 included, is ignored.
void TLeave_Entitle_fm::SetDays(int fieldIndex, const TBcd& days) const
{
    const TFieldDefs defs = FSet->BO()->DataStore()->Rows()->FieldDefs();
    if (fieldIndex >= 0 && size_t(fieldIndex) < defs.size())
        FSet->BO()->SetFieldValue(defs[size_t(fieldIndex)].Name, TVariant(days));
}

// An empty result means there is no model or the grid has no rows, as an empty selection falls
// back to every row. Clearing goes by SelectedCodes instead, so it never widens to the whole grid.
QStringList TLeave_Entitle_fm::CodesToCalculate() const
{
    QStringList codes = SelectedCodes();
    if (!codes.isEmpty() || !FSet || !FSet->Model())
        return codes;
    for (int row = 0; row < FSet->Model()->RowCount(); ++row)
        codes << FSet->Model()->Value(row, QStringLiteral("Code")).AsString();
    return codes;
}

QString TLeave_Entitle_fm::GapsText(const std::vector<TLVEntitlementGap>& gaps, int year, int count) const
{
    // Names are looked up in the grid's rows. An employee without a name there appears by code
    // alone.
    QHash<QString, QString> names;
    if (FSet && FSet->Model())
        for (int row = 0; row < FSet->Model()->RowCount(); ++row)
            names.insert(FSet->Model()->Value(row, QStringLiteral("Code")).AsString(), FSet->Model()->Value(row, QStringLiteral("Name")).AsString());
    QStringList lines { FormatResString(rc_LeaveEntitlementNotCalculatedFor, { int(gaps.size()), count }) };
    for (const TLVEntitlementGap& gap : gaps) {
        const QString who = names.value(gap.Employee).trimmed().isEmpty() ? gap.Employee : QStringLiteral("%1 %2").arg(gap.Employee, names.value(gap.Employee).trimmed());
        switch (gap.Kind) {
        case TLVEntitlementGap::NotActive:
            lines << FormatResString(rc_LeaveEntitlementGapNotActive, { who, year });
            break;
        case TLVEntitlementGap::NoLeaveGroup:
            // One kind covers two cases: with no leave group the employee has none, while a group
            // that is filled in is named as having no entitled type.
            lines << (gap.LeaveGroup.isEmpty() ? FormatResString(rc_LeaveEntitlementGapNoLeaveGroup, { who })
                                               : FormatResString(rc_LeaveEntitlementGapNoEntitledType, { who, gap.LeaveGroup }));
            break;
        case TLVEntitlementGap::NoScript:
            lines << FormatResString(rc_LeaveEntitlementGapNoScript, { who, gap.LeaveGroup, gap.LeaveTypes.join(QStringLiteral(", ")) });
            break;
        }
    }
    return lines.join(u'\n');
}

void TLeave_Entitle_fm::edCalcEntitleClick()
{
    const QStringList codes = CodesToCalculate();
    if (codes.isEmpty())
        return;
    const IDataSnapBrokerPtr broker = TAppSession::Broker();
    if (!broker)
        throw EUserError(QStringLiteral("No company is open"));
    const int year = Property("Year").toInt();
    // Each kind of gap is reported at the end, but only NotActive keeps an employee out of the
    // loop below; one with a type lacking its scripts still has his other types calculated.
    const std::vector<TLVEntitlementGap> gaps = TLVEntitlementGaps::Find(broker, year, codes);
    QSet<QString> inactive;
    for (const TLVEntitlementGap& gap : gaps)
        if (gap.Kind == TLVEntitlementGap::NotActive)
            inactive.insert(gap.Employee);
    // Comes after the checks above, so a missing company or an empty grid leaves the set's mode as
    // it was.
    EnsureEditing();
    const TLeaveEntitleIndex fields = Decode(Property("Fields_Idx"));
    const TLeaveEntitleIndex bf = Decode(Property("BF_Idx"));
    const auto cursor = IntfCast<IDataStoreController>(FSet->BO());
    {
        // Each employee's values go into the grid as they come: an error
        // leaves the earlier employees' values there.
        const auto refresh = qScopeGuard([this] { FSet->Model()->Refresh(); });
        TLVEntitlement_Calculator calculator(broker, year, true);
        for (const QString& code : codes) {
            if (inactive.contains(code))
                continue;
            // Loaded one employee at a time, so his values are posted before the next one is read.
            std::vector<TLVEntitlement> records = TLVEntitlementLoader::Execute(broker, year, { code });
            for (TLVEntitlement& record : records) {
                // The calculated days are read from the record after this visit, so it has to come
                // before the writes below.
                calculator.Visit(record);
                if (!LocateCode(record.Employee))
                    throw EUserError(QStringLiteral("The grid has no row of employee %1").arg(record.Employee));
                const int index = GetFieldIndex(fields, record.LeaveType);
                if (index == -1)
                    continue; // a type the grid has no column for
                // A line without its scripts leaves the days the grid shows.
                const bool entitled = !record.ScriptProcessor.trimmed().isEmpty() && !record.ScriptCalcEntitle.trimmed().isEmpty();
                // The two results stand apart: entitled days need both of their scripts, days
                // brought forward only IsBF and their own. A record with just the latter changes
                // the BF column and leaves the days beside it.
                const bool carried = record.IsBF && !record.ScriptCalcBF.trimmed().isEmpty();
                if (!entitled && !carried)
                    continue;
                // Edit acts on the row LocateCode has just found, so nothing may move the cursor
                // between here and Post.
                cursor->Edit();
                if (entitled)
                    SetDays(index, record.CalcDays);
                if (carried)
                    for (const auto& [bfIndex, bfField] : bf)
                        if (bfIndex.toInt() == index)
                            FSet->BO()->SetFieldValue(bfField, TVariant(record.CalcBFDays));
                cursor->Post();
            }
        }
    }
    // The guard's block has ended by now, so the grid already shows the new values behind this
    // message.
    if (!gaps.empty())
        TDialogs::Current()->ShowMessage(TQuestionKind::Warning, GapsText(gaps, year, int(codes.size())));
}

// Works on the selected rows only and does nothing when none is selected. A code with no row is
// passed over, where the calculation throws.
void TLeave_Entitle_fm::btnClearEntitleClick()
{
    const QStringList codes = SelectedCodes();
    if (codes.isEmpty())
        return;
    EnsureEditing();
    const TLeaveEntitleIndex fields = Decode(Property("Fields_Idx"));
    const TLeaveEntitleIndex bf = Decode(Property("BF_Idx"));
    const auto cursor = IntfCast<IDataStoreController>(FSet->BO());
    for (const QString& code : codes) {
        if (!LocateCode(code))
            continue;
        cursor->Edit();
        // Goes through the types with a column and, within each, the BF fields of the same index.
        // With types at 5 and 7 and a BF field for 5, three fields are set in each row.
        for (const auto& [index, type] : fields) {
            SetDays(index.toInt(), TBcd());
            for (const auto& [bfIndex, bfField] : bf)
                if (bfIndex == index)
                    FSet->BO()->SetFieldValue(bfField, TVariant(TBcd()));
        }
        cursor->Post();
    }
    FSet->Model()->Refresh();
}
