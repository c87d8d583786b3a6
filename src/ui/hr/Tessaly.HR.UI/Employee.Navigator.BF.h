#pragma once
// The narrow employee list the payroll and leave screens dock beside their
// documents: code and name shown, the rest of the record for the user to
// show; the host fills the rows and their "Attr" (bit 1: the row's usual
// colour, else near-black text; bit 2: a green mark before the row). The
// company's added fields the host's rows carry come as hidden columns; the
// grid's "GridView_Visitor" tells the host the fields to read (code, name
// and mark, and those shown) and asks again when the user shows a column.

#include "HR.Browse.Form.h"

class TEmployee_Navigator_BF : public THRBrowseForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEmployee_Navigator_BF(QWidget* owner = nullptr);
    void BrowseShown() override;

protected:
    TGridColumns Columns(const IMemDataSetPtr& rows) override;

private:
    bool FShowWages = false;
};
