#include "CoastFixtures.h"

#include <GeographicLib/Geodesic.hpp>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <numbers>
#include <stdexcept>

CoastGeometry ReadGeoJsonLines(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path);
    const QJsonArray features =
        QJsonDocument::fromJson(file.readAll()).object()["features"].toArray();
    CoastGeometry coast;
    coast.name = path;
    for (const QJsonValue feature : features) {
        const QJsonObject geometry = feature.toObject()["geometry"].toObject();
        if (geometry["type"].toString() != QLatin1String("LineString"))
            continue;
        CoastChain chain;
        for (const QJsonValue point : geometry["coordinates"].toArray()) {
            const QJsonArray xy = point.toArray();
            chain.points.push_back({xy[0].toDouble(), xy[1].toDouble()});
        }
        coast.chains.push_back(std::move(chain));
    }
    return coast;
}

LonLat KmLayout::At(double eastKm, double northKm) const
{
    const double distance = std::hypot(eastKm, northKm) * 1000.0;
    const double azimuth = std::atan2(eastKm, northKm) * 180.0 / std::numbers::pi;
    LonLat p;
    GeographicLib::Geodesic::WGS84().Direct(base.lat, base.lon, azimuth, distance, p.lat, p.lon);
    return p;
}

CoastChain KmLayout::Chain(std::initializer_list<std::pair<double, double>> km, bool closed) const
{
    CoastChain chain;
    chain.closed = closed;
    for (const auto &[east, north] : km)
        chain.points.push_back(At(east, north));
    if (closed)
        chain.points.push_back(chain.points.front());
    return chain;
}
