#include "TImage.h"

#include "FormSurface.h"
#include "PictureView.h"
#include "PlatformLog.h"
#include "TForm.h"

TImage::TImage(TForm &owner)
    : TControl(owner, new PictureView(owner.Surface())), view(static_cast<PictureView *>(Widget()))
{
}

bool TImage::LoadPicture(const std::string &resourcePath)
{
    const bool loaded = view->Jpeg().LoadFromResource(resourcePath);
    // The picture is decoration: one that cannot be read leaves the control empty and the
    // window working.
    if (loaded)
        view->Jpeg().DecodeAhead();
    else
        PlatformWarning(QString::fromStdString("cannot read the picture " + resourcePath + ": " +
                                               view->Jpeg().Error()));
    view->update();
    return loaded;
}
