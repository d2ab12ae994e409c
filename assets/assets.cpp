// Carries only the embedded pictures and icon; the resources come with this library.
