#pragma once
// CP8D, the employer's yearly return of every employee: its parameter form
// (the year, which picks the processor and data form of the year's layout),
// its data forms of the three layouts (up to 2015, 2016 to 2021, 2022 and
// later) whose "Save To File" fills the layout's document from the rows
// shown, and the save form that writes the tax authority's M and P files.

#include "Contrib.Forms.h"
#include "Tax.CP8.Forms.h"
#include <QtWidgets/QDialog>

#include "Tax.CP8D.h"
#include "Tax.CP8D.LHDN.h"

class QTableWidget;

class TPF_Tax_CP8D final : public TTaxYearPF, public IReportSetupProvider {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_Tax_CP8D(QWidget* owner = nullptr);
    // The setup of the year's layout.
    void OnGetReportSetup(IReportSetupPtr& setup) override;
};

// The data form of a layout: its columns, its document and its fill.
template <class TDocument>
class TCP8DDataForm : public TContribDF {
public:
    TCP8DDataForm(QWidget* owner, std::vector<TContribColumn> columns)
        : TContribDF(owner, QStringLiteral("Income Tax CP 8D"), std::move(columns), QStringLiteral("Employee"), true)
    {
        SetEmployerNumbers({ QStringLiteral("Tax_EmployerNo") });
    }
    // The document of the rows the grid shows.
    void DP_To_CP8D(TDocument& doc) const { CP8DFill(doc, ItemsToSave(), ShownRows()); }
    void SaveToFile() override
    {
        TDocument doc;
        DP_To_CP8D(doc);
        ShowContribWriteForm<CP8D::TCP8D>(QStringLiteral("Tax.CP8D.WF"), doc);
    }

private:
    static void CP8DFill(TDocument& doc, TDataItems& items, const std::vector<int>& rows);
};

class TDF_Tax_CP8D final : public TCP8DDataForm<CP8D::TCP8D_2015> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP8D(QWidget* owner = nullptr);
};

class TDF_Tax_CP8D_2016 final : public TCP8DDataForm<CP8D::TCP8D_2016> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP8D_2016(QWidget* owner = nullptr);
};

class TDF_Tax_CP8D_2022 final : public TCP8DDataForm<CP8D::TCP8D_2022> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_Tax_CP8D_2022(QWidget* owner = nullptr);
};

// The employees of a return whose records lack what its files need, each
// with the fields to fill by their captions: the clerk opens an employee's
// record from the list (and previews the return again once he has filled
// them), or leaves them out of this return knowingly (OK), or cancels.
class TCP8DMissingDialog final : public QDialog {
    Q_OBJECT
public:
    TCP8DMissingDialog(const std::vector<CP8D::TCP8DMissing>& missing, QWidget* parent = nullptr);
    QTableWidget* List() const { return FList; }
    // The record of the employee of the list's current row, in Maintain
    // Employee opened as a document of the program on the page of the first
    // field to fill; the list closes, nothing written, so that the record
    // is in front and the save is asked again once it is complete.
    QWidget* OpenEmployee();
    // Whether it closed on a record opened: the save it stands over is
    // given up, its form closed with it.
    bool OpenedEmployee() const { return FOpened; }

private:
    QTableWidget* FList;
    std::vector<CP8D::TCP8DMissing> FMissing;
    bool FOpened = false;
};

// The tax authority's files of the document's year: the M file beside the
// P file of the employees, the P file's lines and totals told. Before
// anything is written the employees whose records lack what the files need
// are listed (TCP8DMissingDialog); the files are written whole, both or
// neither, of every employee or of those the clerk did not leave out. An
// employee's record opened from the list closes the form too, so that no
// modal form stands over the record.
class TWF_Tax_CP8D final : public TContribWriteForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_CP8D(QWidget* owner = nullptr);
    void SetElement(const IInterfacePtr& element) override;
    void SetCP8D(CP8D::TCP8D& value) { FFormat = &value; }
    QStringList Save();

private:
    CP8D::TCP8D* FFormat = nullptr;
};
