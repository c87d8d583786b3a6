#include "Date.Edit.h"

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>

#include "App.Clock.h"

namespace DateEdit {

void SetDateRange(QDateEdit* edit)
{
    edit->setDateRange(NoDate, LastDate);
}

void AddClearAndToday(QDateEdit* edit)
{
    // The day before any date a payroll holds stands for "no date".
    SetDateRange(edit);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setCalendarPopup(true);
    QCalendarWidget* calendar = edit->calendarWidget();
    auto* bar = new QWidget(calendar);
    bar->setObjectName(QStringLiteral("pnlDateButtons"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(4, 2, 4, 4);
    auto* today = new QPushButton(QStringLiteral("Today"), bar);
    today->setObjectName(QStringLiteral("btnToday"));
    auto* clear = new QPushButton(QStringLiteral("Clear"), bar);
    clear->setObjectName(QStringLiteral("btnClear"));
    h->addWidget(today);
    h->addStretch(1);
    h->addWidget(clear);
    if (QLayout* layout = calendar->layout())
        layout->addWidget(bar);
    const auto closePopup = [calendar, edit] {
        if (QWidget* popup = calendar->window(); popup != edit->window())
            popup->hide();
    };
    QObject::connect(today, &QPushButton::clicked, edit, [edit, closePopup] {
        edit->setDate(TAppClock::Today().ToDate());
        closePopup();
    });
    QObject::connect(clear, &QPushButton::clicked, edit, [edit, closePopup] {
        edit->setDate(edit->minimumDate());
        closePopup();
    });
}

bool IsEmpty(const QDateEdit* edit)
{
    return edit->date() == edit->minimumDate() && !edit->specialValueText().isEmpty();
}

} // namespace DateEdit
