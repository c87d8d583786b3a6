#pragma once
// The pages of the options dialog. A package registers a page (its caption,
// the form that shows it, found by id in the form catalog, and its kind)
// while it is loaded; the dialog lists the pages in registration order.

#include <QtCore/QString>
#include <vector>

#include "Options.h"

struct TAppOptionPage {
    QString Caption; // compared without regard to case
    QString FormID;
    int PageType = 0;
};

class TAppOptionPagesFactory {
public:
    // A caption registered again raises EDuplicateKey.
    static void Register(const QString& caption, const QString& formID, int pageType);
    // Raises EKeyNotFound for a caption that is not registered.
    static void UnRegister(const QString& caption);
    static const TAppOptionPage* Find(const QString& caption);
    static const std::vector<TAppOptionPage>& Items();
};

// What the options dialog hands each page's form: the options being edited.
// A page writes every change into them at once; saving them is the
// dialog's business.
class IAppOptionPage {
public:
    virtual ~IAppOptionPage() = default;
    virtual void SetAppOption(const IAppOptionsPtr& options) = 0;
};
