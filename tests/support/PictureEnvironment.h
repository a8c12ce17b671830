#pragma once
#include <QProcessEnvironment>
#include <QString>

// What the tool makes its recorded pictures in (scripts/make-readme-pictures and
// scripts/make-render-hashes): no display, no style or theme of the user's, and the C locale's
// decimal point in the edit boxes.
inline QProcessEnvironment PictureEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_STYLE_OVERRIDE",
          "QT_QPA_PLATFORMTHEME", "LANGUAGE", "LANG", "LC_NUMERIC"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}
