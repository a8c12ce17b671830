#include "TImage.h"

#include "FormSurface.h"
#include "PictureView.h"
#include "TForm.h"

TImage::TImage(TForm &owner)
    : TControl(owner, new PictureView(owner.Surface())), view(static_cast<PictureView *>(Widget()))
{
}

void TImage::LoadPicture(const std::string &resourcePath)
{
    if (!view->Jpeg().LoadFromResource(resourcePath))
        throw Exception("Cannot read the picture " + resourcePath + ": " + view->Jpeg().Error());
    view->update();
}
