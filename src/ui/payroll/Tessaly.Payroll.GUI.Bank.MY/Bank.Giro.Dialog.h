#pragma once
// The salary-credit dialogs: one class over the shared banks' dialog, driven
// by a descriptor per bank (Bank.Giro.Dialog.cpp), and one small named class
// per bank (Bank.Giro.<code>.fm.h). The bank-credit screen hands the filled
// document over and shows the dialog; each "Save" copies the chosen
// format's controls into the header, takes the writer of its key and saves
// every file the writer returns into the folder. The dialog stays open for
// another save.

#include "Bank.Giro.h"
#include "Bank.Write.Dialog.h"

class TESSALY_LOCAL TBankGiroDialog : public TBankDialogOn<Bank_Giro::TGiroFormat> {
    Q_OBJECT
public:
    TBankGiroDialog(QWidget* owner, const char* code);
    // The descriptor of a bank code; an unknown code raises EKeyNotFound.
    static TBankDescriptor Bank(const QString& code);
    // The 25 codes in the order the package registers their dialogs.
    static QStringList Codes();
    // The header fields the descriptors' Target numbers.
    static const std::vector<TBankTarget<Bank_Giro::TGiroFormat_Header>>& Targets();
    void Save() override;
    // The caption of the progress dialog ("Create Text File" or "Create
    // File").
    QString ProgressCaption() const;

protected:
    // Runs the writer made on the document and saves what it returns.
    virtual void Run(Bank_Giro::TExport_Giro& writer, TFileRun& files);
    // Between the copy of the controls and the run.
    virtual void BeforeRun() {}
    Bank_Giro::TGiroFormat_Header& Header() const { return Document().Header(); }
};
