#pragma once
// Where the amounts of the EA statement come from: the employees on the
// left, the boxes of the employee chosen month by month above, and the pay
// items of the box chosen month by month below. The detail grids are read
// from the processor's linked datasets each time the focus moves, so the
// form keeps the processor as long as it lives.

#include <QtWidgets/QWidget>

#include "Report.Service.h"

class TDataSetGridModel;
class TGridView;

class TDF_Tax_EADtl final : public QWidget, public IReportDataForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_EADtl(QWidget* owner = nullptr);
    ~TDF_Tax_EADtl() override;
    void Visit_DataProcessor(const IDataProcessorPtr& processor) override;

    TGridView* Employees() const { return gv; }
    TGridView* Boxes() const { return gvDtl1; }
    TGridView* PayItems() const { return gvDtl2; }
    // The boxes of an employee row (-1: none), and the pay items of a box
    // row of the employee shown.
    void ShowBoxesOf(int row);
    void ShowPayItemsOf(int row);

private:
    IDataProcessorPtr FDataProcessor;
    TGridView* gv;
    TGridView* gvDtl1;
    TGridView* gvDtl2;
    TDataSetGridModel* FModel = nullptr;
    TDataSetGridModel* FModelDtl1 = nullptr;
    TDataSetGridModel* FModelDtl2 = nullptr;
};
