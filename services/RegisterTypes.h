#pragma once

namespace services {

// Makes the outside services' components known by name; lists every type this folder describes.
void register_services_types();

}  // namespace services
