#include "ui/AllMenus.h"

void AllMenus::Describe(TypeBuilder<AllMenus>& type) {
    type.Field("name", &AllMenus::name).Field("menu", &AllMenus::menu);
}
