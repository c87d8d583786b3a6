#pragma once
// What the cloud approval pages share: the filter bar (the "Date" box with
// its range, nine multi-choice lookups, the status boxes and the buttons)
// and the working date's month.

#include <QtWidgets/QWidget>
#include <vector>

#include "DateTime.h"
#include "Values.h"

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QPushButton;
class TMultiLookupEdit;

// One lookup of the filter bar: its box's placeholder, component name and
// lookup.
struct TCloudFilterLookup {
    const char* Placeholder;
    const char* Component;
    const char* LP;
};

class TCloudFilterBar : public QWidget {
    Q_OBJECT
public:
    TCloudFilterBar(const std::vector<TCloudFilterLookup>& lookups, const QStringList& statuses, const QList<bool>& ticked, QWidget* parent);

    QCheckBox* DateBox() const { return FDateBox; }
    TDateTime DateFrom() const;
    TDateTime DateTo() const;
    void SetDateRange(TDateTime from, TDateTime to);
    // The chosen values of the lookup of the component, as a value list.
    IValueListPtr Chosen(const char* component) const;
    TMultiLookupEdit* Lookup(const char* component) const;
    QCheckBox* StatusBox(int index) const { return FStatusBoxes.at(index); }
    // A button at the end of the bar.
    QPushButton* AddButton(const QString& objectName, const QString& caption, const QString& image);
    // A check box beside the status boxes.
    QCheckBox* AddCheckBox(const QString& objectName, const QString& caption);

    // The company's share link, which attachment addresses must lie under.
    static QString ShareBase();
    // The first and last day of the working date's month.
    static std::pair<TDateTime, TDateTime> WorkingMonth();

private:
    QCheckBox* FDateBox;
    QDateEdit* FFrom;
    QDateEdit* FTo;
    QList<QCheckBox*> FStatusBoxes;
    QGridLayout* FGrid;
    class QHBoxLayout* FButtons;
    class QHBoxLayout* FStatusRow;
};
