#pragma once
// A list of choices to tick: the values ticked, or the bits of a whole
// number (bits no item names are kept as they were), with ticking all or
// none at once. A list of no choices says why, in the words it is given.

#include <QtWidgets/QListWidget>
#include <functional>

#include "DB.Intf.h"
#include "Grid.Column.h"

class TGridCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit TGridCheckList(QWidget* parent = nullptr);

    void SetChoices(const std::vector<TGridChoice>& choices);
    // One item per row of a dataset: the key field's value, the text
    // field's text (the rows are read from the first; the dataset is not
    // kept).
    void SetChoicesFrom(IDS& rows, const QString& keyField, const QString& textField);
    const std::vector<TGridChoice>& Choices() const { return FChoices; }

    std::vector<TVariant> CheckedValues() const;
    // Ticks the items whose values are given (compared as the grid
    // compares values) and unticks the others.
    void SetCheckedValues(const std::vector<TVariant>& values);
    // The bits of the ticked items over the bits the list was given.
    int64_t CheckedBits() const;
    void SetCheckedBits(int64_t bits);
    void CheckAll(bool checked);

    // Called after the user (or the program) changed the ticks.
    std::function<void()> OnChanged;

    // What the list says while it has no choices.
    void SetEmptyText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetChecked(int row, bool checked);
    std::vector<TGridChoice> FChoices;
    int64_t FBits = 0;
    int FQuiet = 0;
    QString FEmptyText;
};
