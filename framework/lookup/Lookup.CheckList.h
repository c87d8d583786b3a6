#pragma once
// A lookup's rows as a list with a check box each, for choosing many of
// them at once: a find box narrows the list to the rows whose shown text
// (a code, a name) holds what is typed; every row shown, or the rows
// selected, are ticked or unticked by one click; a line under the list
// counts the ticked, of all, and the shown. Thousands of rows are ticked
// as fast as one.
//
//   auto* list = new TLookupCheckList(parent);
//   list->SetLookup(TLookupFactory::NewLP("Employee.LP"), broker);
//   list->SetValues({ "00001", "00007" });
//   list->Values();   // in the rows' order

#include <QtWidgets/QWidget>

#include "Lookup.Form.h"
#include "Lookup.Prop.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

class TLookupCheckList : public QWidget {
    Q_OBJECT
public:
    explicit TLookupCheckList(QWidget* parent = nullptr);

    // The lookup and the company its rows come from; reads the rows. The
    // form gives the columns (nothing: the form of the lookup's View, made
    // now); the list owns it.
    void SetLookup(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker, TLookupForm* form = nullptr);
    // Reads the rows again, the ticked keys kept where a row still holds them.
    void Refresh();
    // The ticked keys in the rows' order (keys no row holds are dropped).
    QStringList Values() const;
    void SetValues(const QStringList& keys);
    // What the find box holds; the rows shown.
    void SetFind(const QString& text);
    int ShownCount() const;
    QStringList ShownKeys() const;
    // Every row shown, or the rows selected, ticked or unticked.
    void TickShown(bool ticked);
    void TickSelected(bool ticked);

    QLineEdit* FindEdit() const { return FFind; }
    QTableView* View() const { return FView; }
    QLabel* CountLabel() const { return FCount; }

signals:
    void ValuesChanged();

private:
    void ShowCount();
    QStringList KeysOf(const QModelIndexList& shown) const;
    ILookupPropPtr FProp;
    IDataSnapBrokerPtr FBroker;
    TLookupForm* FForm = nullptr;
    QSortFilterProxyModel* FShown = nullptr;
    QLineEdit* FFind;
    QTableView* FView;
    QPushButton* FTickShown;
    QPushButton* FUntickShown;
    QPushButton* FTickSelected;
    QPushButton* FUntickSelected;
    QLabel* FCount;
};
