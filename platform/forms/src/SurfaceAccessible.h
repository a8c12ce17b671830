#pragma once

// Lets assistive technology read a form surface's description from the surface itself, worked
// out when it is asked for. Safe to call any number of times.
void DescribeSurfacesOnRequest();
