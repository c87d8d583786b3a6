/*
 * Builds a small grid of contribution rows and keeps it in step with one pay-sheet record. The
 * constructor lays the rows out through Row, which stores each value widget together with its
 * field name, and SetPaySheet later binds those stored pairs to the record. Refresh reads the
 * override flags and the dirty flag from the record and then enables and paints the amounts. It
 * runs after a new sheet, after a change of the read-only state and after each finished edit.
 */
#include "Employee.Contrib.MY.fm.h"

#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "PaySheet.Classic.Payroll.MY.fm.h"

TEmployee_Contrib_MY_fm::TEmployee_Contrib_MY_fm(TKind kind, bool bonusRows, QWidget* owner)
    : QWidget(owner)
    , FKind(kind)
    , FBinder(this)
{
    const bool epf = kind == TKind::EPF;
    setObjectName(epf ? QStringLiteral("Employee_EPF_fm") : QStringLiteral("Employee_PCB_fm"));
    setWindowTitle(epf ? QStringLiteral("Employee EPF") : QStringLiteral("Employee PCB"));
    PaySheetPageLook(this);
    resize(417, 217);
    // The grid must be installed before the first Row call, since Row fetches it back with
    // layout() and casts it unchecked.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    if (epf) {
        Row("EPF Normal:", "cmdEPFNormal", "edEW", "EW", true, 0);
        Row("EPF Additional:", "cmdEPFAdditional", "edEA", "EA", true, 1);
        if (bonusRows) {
            Row("EPF Bonus:", "cmdEPFBonus", "edEB", "EB", false, 2);
            Row("EPF Director:", "cmdEPFDirector", "edED", "ED", false, 3);
        }
    } else {
        Row("PCB Normal:", "cmdPCBNormal", "edPC", "PC", true, 0);
        Row("PCB Additional:", "cmdPCBAdditional", "edPA", "PA", true, 1);
        if (bonusRows) {
            Row("PCB Bonus:", "cmdPCBBonus", "edPB", "PB", false, 2);
            Row("PCB Director:", "cmdPCBDirector", "edPD", "PD", false, 3);
        }
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
}

void TEmployee_Contrib_MY_fm::Row(const char* caption, const char* link, const char* name, const char* field, bool typed, int row)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    label->setObjectName(QLatin1String(link));
    grid->addWidget(label, row, 0);
    QWidget* value;
    if (typed) {
        auto* edit = new QLineEdit(this);
        edit->setAlignment(Qt::AlignRight);
        // The zero timer puts the refresh off to the next pass of the event loop, so the handlers
        // connected directly to editingFinished have run before the flags are read.
        connect(edit, &QLineEdit::editingFinished, this, [this] { QTimer::singleShot(0, this, [this] { Refresh(); }); });
        value = edit;
    } else {
        auto* shown = new QLabel(this);
        shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        shown->setFixedHeight(21);
        value = shown;
    }
    value->setObjectName(QLatin1String(name));
    value->setFixedWidth(80);
    label->setBuddy(value);
    grid->addWidget(value, row, 1);
    FFields.emplace_back(value, QLatin1String(field));
}

void TEmployee_Contrib_MY_fm::SetPaySheet(const IBOPtr& sheet)
{
    // FSheet is set before the binding, because the label setters below read it whenever they are
    // called.
    FSheet = sheet;
    // A label shows the record's display text once the sheet is filled and the plain text handed
    // in otherwise. The field name is copied into the setter, which outlives this loop.
    for (const auto& [widget, field] : FFields)
        if (auto* label = qobject_cast<QLabel*>(widget))
            FBinder.Bind(label, field, { [this, label, f = field](const QString& text) {
                label->setText(FSheet && FSheet->IsFilled() ? FSheet->GetDisplayText(f) : text);
            },
                                           [label] { return label->text(); } });
        else
            FBinder.Bind(widget, field);
    FBinder.SetRecord(nullptr, sheet);
    Refresh();
}

bool TEmployee_Contrib_MY_fm::AmountsEnabled() const { return !FDirty; }

QColor TEmployee_Contrib_MY_fm::NormalColor() const { return TPaySheet_Classic_Payroll_MY_fm::OverrideColor(FOverrideNormal); }

QColor TEmployee_Contrib_MY_fm::AdditionalColor() const { return TPaySheet_Classic_Payroll_MY_fm::OverrideColor(FOverrideAdditional); }

void TEmployee_Contrib_MY_fm::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    FBinder.SetReadOnly(readOnly);
    Refresh();
}

void TEmployee_Contrib_MY_fm::Refresh()
{
    const bool epf = FKind == TKind::EPF;
    const IBOPtr info = FSheet ? FSheet->Find(QStringLiteral("D_PT_Info")) : nullptr;
    // A missing record, or one not filled, counts as a flag that is not raised.
    const auto flag = [&](const IBOPtr& bo, const char* field) { return bo && bo->IsFilled() && bo->GetFieldValue(QLatin1String(field)).AsBoolean(); };
    FOverrideNormal = flag(info, epf ? "OverrideEW" : "OverridePC");
    FOverrideAdditional = flag(info, epf ? "OverrideEA" : "OverridePA");
    // The EPF page follows the sheet's Dirty, the PCB page its TaxDirty.
    FDirty = flag(FSheet, epf ? "Dirty" : "TaxDirty");
    for (const auto& [widget, field] : FFields) {
        widget->setEnabled(AmountsEnabled());
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Only two rows are typed, so an edit that is not the normal amount is the additional
            // one: on the EPF page EW takes NormalColor and EA takes AdditionalColor.
            const bool normal = field == QLatin1String(epf ? "EW" : "PC");
            QPalette p = edit->palette();
            p.setColor(QPalette::Base, normal ? NormalColor() : AdditionalColor());
            edit->setPalette(p);
        }
    }
}
