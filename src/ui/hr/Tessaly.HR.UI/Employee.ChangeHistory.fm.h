#pragma once
// The change history a save would record, for the user to choose from: one
// row per entry (employee name, description, its history type, which the
// user may change), ordered by the entry's group; the rows ticked when OK is
// pressed are the entries kept, with the history types of their rows.
// Cancel (or Escape) leaves the entries as they were, which aborts the save.

#include <QtWidgets/QDialog>

#include "Dialog.Service.h"
#include "HR.History.h"

class QTableWidget;
class QLabel;

class TfmEmployeeChangeHistory : public QDialog, public IElementForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmEmployeeChangeHistory(QWidget* owner = nullptr);
    // The entries of the question (an element of the entry array).
    void SetElement(const IInterfacePtr& element) override;
    // Loads the entries; they stay the caller's.
    void Visit(std::vector<THistory>& entries);
    QTableWidget* Grid() const { return FGrid; }
    // OK: the ticked rows' entries selected, with their rows' types.
    Q_INVOKABLE void Confirm();

private:
    void ShowCount();
    std::vector<THistory>* FEntries = nullptr;
    QTableWidget* FGrid;
    QLabel* FCount;
};
