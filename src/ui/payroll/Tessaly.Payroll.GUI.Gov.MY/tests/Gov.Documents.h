#pragma once
// The program's window as a command or a screen sees it: a window handed to
// it to show (a report window, an editor) becomes a document, kept here
// with the ID it was shown under.

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>
#include <memory>
#include <vector>

#include "Form.Host.h"

class TGovDocuments : public TInterfacedObject, public virtual IAppDocuments {
public:
    QWidget* OpenDocument(const QString&) override { return nullptr; }
    QWidget* AddDocument(const QString& id, QWidget* form) override
    {
        Ids << id;
        Windows.emplace_back(form);
        return form;
    }
    QStringList Ids;
    std::vector<std::unique_ptr<QWidget>> Windows;
};
