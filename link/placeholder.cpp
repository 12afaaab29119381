// Link services: filled by the panel link.
namespace { [[maybe_unused]] int zarezerwowane; }
