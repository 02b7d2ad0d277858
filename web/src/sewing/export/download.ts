// Handing a finished file to the page's download mechanism, shared by every export of the app.

/** Starts the download of a finished file under a name. */
export function downloadBlob(blob: Blob, name: string): void {
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  // The download reads the blob after the click returns; the address is dropped well after that.
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
