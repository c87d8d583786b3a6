#pragma once
// Visitable elements: Accept hands the element to the visitor interface that
// belongs to it. A visitor that lacks that interface is an interface-cast error.

#include "Intf.h"

class IElement : public virtual IInterface {
public:
    virtual void Accept(const IInterfacePtr& visitor) = 0;
};
using IElementPtr = std::shared_ptr<IElement>;

// The visitor interface IV of a visitor object, or the interface-cast error.
template <class IV>
std::shared_ptr<IV> VisitorOf(const IInterfacePtr& visitor)
{
    return IntfCast<IV>(visitor);
}
