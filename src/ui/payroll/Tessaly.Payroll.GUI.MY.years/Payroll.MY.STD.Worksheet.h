#pragma once
// The PCB worksheet of one computed payroll as a page: the worksheet
// document ("std", Newstd's binding) transformed by the style sheet of its
// method with the caption text of the language asked for, both resources of
// the year screen package that shows it.
//
// A year package carries the resources and names them through its own
// exports (NewResourceLanguage_<Method>, NewResourceXSL_<Method>,
// FindResource_RCDATA); TSTDWorksheetModule finds those in the module that
// holds a given address, so each package draws with its own year's sheets.
//
// The page keeps the style sheet's script (the captions filled from the
// language object, the fold of the computation) for a browser; the form
// shows it without scripts, its captions filled here and the computation
// folded by its links, and prints it as a PDF.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <optional>

#include "App.Resource.h"
#include "Errors.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.STD.XML.h"

class QPagedPaintDevice;
class QTextBrowser;
class QPushButton;

class TSTDWorksheetModule {
public:
    // The module that holds the address (a plug-in, or the program).
    explicit TSTDWorksheetModule(const void* addressInModule);
    // The worksheets of the year screen package "Tessaly.Payroll.GUI.MY<year>"
    // (loaded first when it is not yet); EResourceNotFound when the package
    // carries none.
    static const TSTDWorksheetModule& OfYearPackage(int year);

    // The module's plain export of the name; nullptr when it has none.
    void* Export(const char* name) const;
    // The bytes of a resource of the module; EResourceNotFound when the
    // module carries none of the name.
    QByteArray Resource(const QString& name) const;
    const QString& FileName() const { return FFileName; }

private:
    void* FHandle = nullptr;
    QString FFileName;
};

class TSTDWorksheet {
public:
    // The export stem of the method's worksheet ("Computerized", ...); empty
    // for a method without one.
    static QString MethodExport(TSTD2009 method);

    // The worksheet of the document with its title: a non-resident's is
    // always the computerised sheet. The document's "language" is set to the
    // caption text first and keeps it. Nothing when the package lacks the
    // method's exports; a resident's method without a worksheet raises
    // "STD method (%d) is not supported"; a resource the package does not
    // carry raises EResourceNotFound.
    static std::optional<QString> Page(const TSTDWorksheetModule& module, const QString& title, TSTD2009 method, const IXMLStdTypePtr& std, int language);

    // The page with every caption span filled from the JSON object of caption
    // texts (HTML-escaped), then every ":title" replaced once by the escaped
    // title.
    static QString Finish(const QString& html, const QByteArray& languageJson, const QString& title);
    // The page as the form shows and prints it: no scripts, and without the
    // computation when folded.
    static QString Displayed(const QString& page, bool folded);
    // The page as shown, printed on the device.
    static void Print(const QString& page, bool folded, QPagedPaintDevice& device);
    // The page as shown, written to a PDF file (A4) under the title, as
    // SaveExportFile saves (whole, its owner's alone); false when the file
    // cannot be written.
    static bool WritePdf(const QString& page, bool folded, const QString& fileName, const QString& title = QString());
};

// The worksheet's form: the page, a Print button that writes it as a PDF
// where the user chooses, and the fold of the computation by its links.
class TfmSTDWorksheet : public QWidget {
    Q_OBJECT
public:
    explicit TfmSTDWorksheet(const QString& page, QWidget* owner = nullptr);

    const QString& Page() const { return FPage; }
    bool Folded() const { return FFolded; }
    void SetFolded(bool folded);
    QTextBrowser* Browser() const { return FBrowser; }

    // Prints the page as shown on the device (A4 pages for a PDF writer).
    void Print(QPagedPaintDevice& device) const;
    // Writes the page to a PDF file; false when it cannot be written.
    bool WritePdf(const QString& fileName) const;
    // The Print button: asks the dialog service for the file.
    void PrintToChosenFile();

private:
    QString FPage;
    bool FFolded = false;
    QTextBrowser* FBrowser;
    QPushButton* FPrint;
};
