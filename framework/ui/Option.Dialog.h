#pragma once
// The options dialog: one tab per registered option page (its form made by
// form ID), every page editing one copy of the company options. OK saves the
// copy to the company database; only then do the options in effect take its
// values. A save refused because another user saved the options first is
// told plainly and the dialog stays open with the user's edits.

#include <QtWidgets/QDialog>
#include <memory>

#include "App.OptionStore.h"
#include "DataSnap.Session.h"

class QTabWidget;

class TAppOptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The set is the company's options in effect and the version they were
    // read at; a save gives both their new state.
    TAppOptionsDialog(IDBConnectionPtr connection, std::shared_ptr<TAppOptionSet> set, QWidget* parent = nullptr);
    // The same, saving to the broker's company.
    TAppOptionsDialog(const IDataSnapBrokerPtr& broker, std::shared_ptr<TAppOptionSet> set, QWidget* parent = nullptr);

    QTabWidget* Pages() const { return FPages; }
    // The page of a caption (without regard to case), or nothing.
    QWidget* Page(const QString& caption) const;
    const std::shared_ptr<TStoredAppOptions>& Edited() const { return FEdited; }
    // Saves the edited copy; true when saved.
    bool Apply();
    void accept() override;

private:
    IDBConnectionPtr FConnection;
    std::shared_ptr<TAppOptionSet> FSet;
    std::shared_ptr<TStoredAppOptions> FEdited;
    QTabWidget* FPages;
};
