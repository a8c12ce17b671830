#include "TImage.h"

#include "FormSurface.h"
#include "PictureView.h"
#include "TForm.h"

#include <cstdio>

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
        std::fprintf(stderr, "cannot read the picture %s: %s\n", resourcePath.c_str(),
                     view->Jpeg().Error().c_str());
    view->update();
    return loaded;
}
