// A test package that carries the form catalog but registers no form.

#include "Form.Catalog.h"
