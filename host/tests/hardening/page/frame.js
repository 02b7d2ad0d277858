// A frame from the app's own origin: it must still load under the navigation rules.
parent.postMessage({ frameLoaded: location.href }, '*');
