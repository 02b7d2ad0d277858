// The cloud hosts the page talks to for data, files and sign-in. The offline worker passes every
// request to these hosts straight to the network (the build writes this list into it), and the
// cloud client reaches its services on them.
export const CLOUD_DATA_HOSTS: readonly string[] = [
  'firestore.googleapis.com',
  'firebasestorage.googleapis.com',
  'identitytoolkit.googleapis.com',
  'securetoken.googleapis.com',
  'accounts.google.com',
];
