#pragma once

/// The three gems that open a portal. The numbers are saved.
enum class PortalGems { Blue, Green, Purple };
