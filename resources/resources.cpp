#include "resources/resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerPictures()
{
    Q_INIT_RESOURCE(korvo_pictures);
}

void InitKorvoResources()
{
    static const bool done = (registerPictures(), true);
    (void)done;
}
