/*
 * Supplies percent metadata for EPF rates and registers its type through kUnit.
 */
#include "Payroll.MY.Metadata.h"

#include "Package.h"

IMetadataPtr TMetadataType_EPFRate::CreateMetadata() const
{
    return std::make_shared<TMetadata_Percent>(2);
}

namespace {

void RegisterTypes()
{
    TMetadataTypeFactory::Instance().Register(MetadataTypeId<IMetadata_EPFRate>(), MetadataTypeClassOf<TMetadataType_EPFRate>());
}

// Must name the same id as RegisterTypes, or the entry would outlive the library.
void UnRegisterTypes()
{
    TMetadataTypeFactory::Instance().UnRegister(MetadataTypeId<IMetadata_EPFRate>());
}

const TRegistrationUnit kUnit(RegisterTypes, UnRegisterTypes);

} // namespace
